// The shapes of motion that tweens can take.
#pragma once

namespace platform {

enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInOutSine,
  kOutExpo,
  kInBack,
  kOutBack,
  kInOutBack,
  kOutBounce,
};

/// Exactly 0 at `t` 0 and exactly 1 at `t` 1; the back eases overshoot between.
float Eased(Ease ease, float t);

}  // namespace platform
