// How far a timed motion has come. Shared by tweens, tweeners and animation clips.
#pragma once

#include "platform/tween/tween.h"

namespace platform {

/// Seconds. Sixty frames of 1/60 s must count as a second, whichever way the floats round.
inline constexpr float kTimeTolerance = 1e-4f;

/// The share, 0 to 1, after `elapsed` of `duration` seconds. Only a single run ever stays at 1.
inline float Progress(float elapsed, float duration, Loop loop) {
  if (loop == Loop::kOnce || duration <= 0) {
    return elapsed + kTimeTolerance >= duration ? 1 : Clamp01(elapsed / duration);
  }
  if (loop == Loop::kRestart) {
    return Repeat(elapsed / duration, 1);
  }
  return 1 - std::abs(Repeat(elapsed / duration, 2) - 1);
}

}  // namespace platform
