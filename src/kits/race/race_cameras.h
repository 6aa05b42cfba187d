// The cameras of the lap race.
#pragma once

#include "core/prelude.h"

namespace platform {
class Camera;
}

namespace kits {

class CarEngine;
class UiManager;

/// Rides at its target, and turns after it with a little lag.
class DriverCam : public Component {
 public:
  Ref<CarEngine> _car;
  Ref<Transform> _target;
  float _rotationalDamping = 15;
  float _virtualSensitivy = 1;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override { transform().SetPosition(_target->Position()); }

 private:
  Ref<Camera> _cam;
  float _defaultFOV = 0;
};

/// Glides up to the grid, and then hands over to the race's first camera.
class StartingGridDollyCam : public Component {
 public:
  Ref<Transform> target;
  Ref<UiManager> camManager;
  float speed = 4;          ///< Metres a second.
  float stopDistance = 3;   ///< Metres from the goal.
  float lookDistance = 10;  ///< Within these it looks at the target.
  bool lookAtTarget = false;
  Vec3 targetOffSet;  ///< The goal, in the target's axes.

  void Awake() override { reset_ = transform().GetPose(); }
  void OnEnable() override { transform().SetPose(reset_); }
  void LateUpdate() override;

 private:
  Pose reset_;
};

/// Stands still and keeps its target in view.
class StaticCam : public Component {
 public:
  bool TrackTarget = true;
  Ref<Transform> target;

  void LateUpdate() override;
};

}  // namespace kits
