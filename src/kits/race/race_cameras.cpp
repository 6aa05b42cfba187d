/*
 * Moves the race's cameras: one rides with the car, one glides to the grid and starts the race
 * sequence on arrival, and one turns on the spot. The gliding camera switches itself off after its
 * handover, so that happens once for each time it is enabled.
 */
#include "kits/race/race_cameras.h"

#include "kits/race/car_engine.h"
#include "kits/race/ui_manager.h"
#include "platform/render/camera.h"

namespace kits {

void DriverCam::Start() {
  _cam = gameObject().GetInChildren<Camera>();
  _defaultFOV = _cam->fieldOfView;
  transform().SetPose(_target->GetPose());
}

void DriverCam::FixedUpdate() {
  constexpr float kWidestView = 50;
  transform().SetRotation(Slerp(transform().Rotation(), _target->Rotation(),
                                _rotationalDamping * _virtualSensitivy * Time::Delta()));
  // The view widens with speed up to the cap: a default of 40 reaches it at a speed of 10.
  _cam->fieldOfView = std::min(_defaultFOV + _car->CurrentSpeed(), kWidestView);
}

void StartingGridDollyCam::LateUpdate() {
  if (!target) {
    return;
  }
  const Vec3 way =
      target->Position() + target->TransformDirection(targetOffSet) - transform().Position();
  const float distance = glm::length(way);
  // The step is capped at the remaining distance, so a long frame cannot overshoot the goal.
  transform().SetPosition(transform().Position() +
                          Normalized(way) * std::min(speed * Time::Delta(), distance));
  // Once set, this stays set, so the camera does not lose the target again.
  lookAtTarget = lookAtTarget || distance < lookDistance;
  if (lookAtTarget) {
    transform().LookAt(target->Position());
  }
  if (distance < stopDistance) {
    camManager->IniciaStartGird();
    SetActive(false);
  }
}

void StaticCam::LateUpdate() {
  // From the target's own position there is no direction to look in.
  if (target && TrackTarget && target->Position() != transform().Position()) {
    transform().LookAt(target->Position());
  }
}

}  // namespace kits
