// The sound sources of one vehicle, and how the engine's loops are blended.
#pragma once

#include "platform/audio/audio_source.h"

namespace platform {

struct VehicleSounds {
  // Loops that play all the time and are shaped by volume and pitch.
  Ref<AudioSource> engineLow;
  Ref<AudioSource> engineHigh;
  Ref<AudioSource> engineOff;
  Ref<AudioSource> turbo;
  Ref<AudioSource> wind;
  // Loops that are started and stopped.
  Ref<AudioSource> nitro;
  Ref<AudioSource> nitroRoar;
  // Single sounds.
  Ref<AudioSource> engineStart;
  Ref<AudioSource> nitroStart;
  Ref<AudioSource> blow;
  Ref<AudioSource> effects;  ///< Gear shifts and crashes, as one-shots.

  /// Eases the engine's loops towards `revs` and `load`, both 0..1.
  void BlendEngine(float revs, float load, float pitch, float volume) const;
};

}  // namespace platform
