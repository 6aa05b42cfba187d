// The game's chase camera: it pitches with the car, falls back under acceleration and shakes in a
// drift.
#pragma once

#include "core/prelude.h"
#include "platform/tween/tweener.h"
#include "platform/vehicle/chase_camera.h"

namespace core {

class Vantor_Camera : public ChaseCamera {
 public:
  Ref<MoveTweener> cameraShakeTween;
  float cameraShakeOffroadMultiplier = 1;
  bool carGrounded = false;  ///< Set by the car's contact tracker.

  // Changes of speed in m/s: the latest, and their fading sums.
  float acceleration = 0;
  float totalAcceleration = 0;
  float accelerationVertical = 0;
  float totalAccelerationVertical = 0;
  float lastVelocityVertical = 0;

  void Awake() override;

 protected:
  Framing Frame() override;

 private:
  void Shake();
};

}  // namespace core
