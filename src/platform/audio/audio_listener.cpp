/*
 * Keeps the mixer's lists to the enabled listeners and zones. Enabling appends, so the newest
 * listener stands last, where the mixer looks for it.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/mixer.h"

namespace platform {

void AudioListener::OnEnable() {
  SystemOf<Mixer>().listeners.push_back(this);
}

void AudioListener::OnDisable() {
  std::erase(SystemOf<Mixer>().listeners, Ref<AudioListener>(this));
}

void AudioReverbZone::OnEnable() {
  SystemOf<Mixer>().zones.push_back(this);
}

void AudioReverbZone::OnDisable() {
  std::erase(SystemOf<Mixer>().zones, Ref<AudioReverbZone>(this));
}

}  // namespace platform
