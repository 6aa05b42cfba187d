/*
 * Small behaviours that run from their own engine callbacks and share no state with each other.
 */
#include "world/small/object_helpers.h"

#include "core/the_manager.h"
#include "platform/render/camera.h"

namespace world {

void InstantiatorAwake::Awake() {
  Instantiate(model, transform().Position(), transform().Rotation(), gameObject());
}

void DistanceDisableObject::Update() {
  const Vec3 eye = TheManager.mainGamePlayCam->transform().Position();
  // The distance is taken to this component's object, which need not be the one it switches.
  objectToDisable->SetActive(glm::distance(eye, transform().Position()) < distance);
}

void RotateObject::LateUpdate() {
  const float seconds = local || useUnscaledTime ? Time::RealDelta() : Time::Delta();
  const Vec3 turn = Vec3(rot_speed_x, rot_speed_y, rot_speed_z) * seconds;
  // The quaternion is worked out again only when the angles change, as they do with the frame
  // time.
  if (turn != turn_) {
    turn_ = turn;
    turnRotation_ = Euler(turn);
  }
  Transform& turned = transform();
  if (local) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    turned.SetLocalRotation(turned.LocalRotation() * turnRotation_);
  } else {
    turned.SetRotation(turnRotation_ * turned.Rotation());
  }
}

void CheckpointRotator::Start() {
  ct = TheManager.mainGamePlayCam->transform();
}

void CheckpointRotator::Update() {
  transform().SetEulerAngles({0, ct->EulerAngles().y, 0});
}

}  // namespace world
