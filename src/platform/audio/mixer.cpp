/*
 * Holds a voice for each clip being played. `Start` and `Stop` add and remove voices, while
 * `EndFrame` drops the ended ones, presents the rest to the output and then moves their time on.
 * Time is kept here and not read from the device, so clips end on time without one.
 */
#include "platform/audio/mixer.h"

#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

// Keeps a voice moving towards its end even when the source's pitch is zero or negative.
constexpr float kLowestPitch = 0.05f;

float PitchOf(const AudioSource& source) {
  return std::max(source.pitch, kLowestPitch);
}

/// Falls with the inverse of the distance, bent down so as to reach 0 at the far limit.
float Attenuation(const AudioSource& source, float distance) {
  // Also keeps a distance of zero out of the division below.
  if (distance <= source.minDistance) {
    return 1;
  }
  // With limits of 8 and 150, a distance of 79 is halfway: 8 / 79 * 0.5 is about 0.05.
  return source.minDistance / distance *
         (1 - InverseLerp(source.minDistance, source.maxDistance, distance));
}

}  // namespace

bool Mixer::Voice::Ended() const {
  // The source is tested first, as it may be gone. A looping voice doesn't run out, because
  // `EndFrame` wraps its time.
  return !source || (!oneShot && source->clip != clip) || played >= clip->Length();
}

void Mixer::Start(AudioSource& source, AudioClipPtr clip, float volumeScale, bool oneShot) {
  if (!clip || !source.Running()) {
    return;
  }
  // Only the source's main clip is replaced; its one-shots play on.
  if (!oneShot) {
    std::erase_if(voices_,
                  [&](const Voice& old) { return !old.oneShot && old.source.Id() == source.Id(); });
  }
  voices_.push_back({++lastId_, source, std::move(clip), volumeScale, oneShot});
}

void Mixer::Stop(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.source.Id() == source.Id(); });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(voices_, [&](const Voice& voice) {
    return voice.source.Id() == source.Id() && !voice.Ended();
  });
}

void Mixer::EndFrame() {
  // Must come first: `Hear` and the loop below use the source without testing it.
  std::erase_if(voices_, [](const Voice& voice) { return voice.Ended(); });
  if (output_) {
    std::vector<Sounding> all;
    for (const Voice& voice : voices_) {
      all.push_back(Hear(voice));
    }
    output_->SetPaused(Paused());
    output_->Present(all);
  }
  // Voices are still presented while paused, or the output would end them; only their time stands
  // still.
  if (Paused()) {
    return;
  }
  for (Voice& voice : voices_) {
    voice.played += Time::RealDelta() * PitchOf(*voice.source);
    if (voice.Loops()) {
      // Keeps the overshoot: 3.1 seconds into a clip of 3 becomes 0.1.
      voice.played = Repeat(voice.played, voice.clip->Length());
    }
  }
}

void Mixer::OnSuspend(bool suspended) {
  suspended_ = suspended;
  if (output_) {
    output_->SetPaused(Paused());
  }
}

float Mixer::EchoAt(Vec3 position) const {
  float echo = 0;
  for (const Ref<AudioReverbZone>& zone : zones) {
    const float distance = glm::distance(position, zone->transform().Position());
    // The limits are swapped so that nearer is stronger: with 30 and 45, a distance of 36 gives
    // 0.6. Overlapping zones don't add up; the strongest counts.
    echo = std::max(echo, InverseLerp(zone->maxDistance, zone->minDistance, distance));
  }
  return echo;
}

Sounding Mixer::Hear(const Voice& voice) const {
  const AudioSource& source = *voice.source;
  Sounding heard{.id = voice.id,
                 .clip = voice.clip,
                 .gain = Clamp01(source.volume * voice.volumeScale) * AudioListener::volume,
                 .pitch = PitchOf(source),
                 .loop = voice.Loops()};
  if (source.spatial && !listeners.empty()) {
    const Transform& ears = listeners.back()->transform();
    const Vec3 offset = source.transform().Position() - ears.Position();
    heard.gain *= Attenuation(source, glm::length(offset));
    heard.direction = Normalized(ears.InverseTransformDirection(offset));
    // Measured at the ears, so every spatial sound echoes alike, wherever its source is.
    heard.echo = EchoAt(ears.Position());
  }
  return heard;
}

}  // namespace platform
