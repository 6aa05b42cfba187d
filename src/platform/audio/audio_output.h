// What the mixer asks of a sound device.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/math/math.h"

namespace platform {

/// One clip as it should be heard in this frame.
struct Sounding {
  std::uint64_t id = 0;  ///< The same for as long as this playing lasts.
  AudioClipPtr clip;
  float gain = 1;  ///< With the distance already taken off.
  float pitch = 1;
  bool loop = false;
  Vec3 direction;  ///< In the listener's space; zero is alike in both ears.
  float echo = 0;  ///< 0..1.
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Starts what is new in `all`, follows what goes on, and ends what is no longer there.
  virtual void Present(std::span<const Sounding> all) = 0;
  /// Silences everything and holds it where it is.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform
