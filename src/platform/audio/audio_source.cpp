/*
 * Passes each request on to the run's mixer, which holds all playing state.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"

namespace platform {

void AudioSource::Play() {
  // The scale is 1 because the mixer multiplies by `volume` itself, every frame.
  SystemOf<Mixer>().Start(*this, clip, 1, /*oneShot=*/false);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
  SystemOf<Mixer>().Start(*this, std::move(shot), volumeScale, /*oneShot=*/true);
}

void AudioSource::Stop() {
  SystemOf<Mixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
  return SystemOf<Mixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake) {
    Play();
  }
}

}  // namespace platform
