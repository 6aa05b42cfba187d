/*
 * Fixes a clip's length as a whole number of frames, and runs its synthesiser on a fresh silent
 * buffer at each request.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>

namespace platform {

AudioClip::AudioClip(float seconds, int channels, Synthesiser synthesise)
    : frames_(static_cast<int>(std::lround(seconds * kSampleRate))),
      channels_(channels),
      synthesise_(std::move(synthesise)) {}

std::vector<float> AudioClip::Synthesise() const {
  // One sample per frame and channel: half a second in stereo is 16000 * 2 = 32000.
  std::vector<float> samples(static_cast<std::size_t>(frames_) * channels_);
  synthesise_(samples);
  return samples;
}

}  // namespace platform
