/*
 * Moves the camera rig with tweens, splitting the work between nested transforms: the centre turns
 * and travels, `myCamera` holds the offset, and the rotate pivot carries the orbit. `Prepare` must
 * run before any move, because it reads the rest pose.
 */
#include "garage/menus/garage_camera.h"

#include "platform/render/camera.h"

namespace garage {
namespace {

constexpr float kNarrowAspect = 1.5f;
constexpr float kNarrowStandBack = 0.5f;  ///< Metres.

void Smoothly(Tween tween) {
  tween.SetEase(Ease::kInOutCubic);
}

}  // namespace

void GarageCamera::Prepare() {
  cameraStartZ = myCamera->LocalPosition().z;
  startedCameraCenterPos = cameraCenter->Position();
  animPivotRest = cameraAnimPivot->LocalPosition();
  // A 4:3 screen (1.33) stands back, a 16:9 one (1.78) doesn't. The shift is relative, so a second
  // call would add another half metre.
  if (mainCamera->Aspect() <= kNarrowAspect) {
    screenRatioPivot->SetLocalPosition(screenRatioPivot->LocalPosition() -
                                       kForward * kNarrowStandBack);
  }
}

void GarageCamera::TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ,
                               float cameraObjectPositionY, float cameraObjectPositionX,
                               float cameraCenterRotationX) {
  // Stored first because `TurnCenter` builds its rotation from `pitch_`; passing `roll_` keeps the
  // current tilt, which the default argument would level.
  pitch_ = cameraCenterRotationX;
  TurnCenter(cameraCenterRotationY, roll_);
  const Vec3 offset{cameraObjectPositionX, cameraObjectPositionY, cameraObjectPositionZ};
  Smoothly(Tweens::MoveToLocal(*myCamera, offset, kMoveSeconds));
  ResetOrbit();
}

void GarageCamera::TurnCenter(float yaw, float roll) {
  roll_ = roll;
  Smoothly(Tweens::RotateTo(*cameraCenter, {pitch_, yaw, roll}, kMoveSeconds));
}

void GarageCamera::MoveCenter(Vec3 position) {
  Smoothly(Tweens::MoveTo(*cameraCenter, position, kMoveSeconds));
}

void GarageCamera::RaiseCenter(float y, Ease ease) {
  // Takes x and z from where the centre is now, not from where it was heading.
  const Vec3 position = cameraCenter->Position();
  Tweens::MoveTo(*cameraCenter, {position.x, y, position.z}, kMoveSeconds).SetEase(ease);
}

void GarageCamera::ResetOrbit() {
  cameraRotateAround->reset = true;
  Smoothly(Tweens::RotateToLocal(*cameraRotatePivot, {}, kMoveSeconds));
}

void GarageCamera::ViewShowroom() {
  TurnCenter(kShowroomYaw);
  MoveCenter(kShowroomCenter);
  ResetOrbit();
}

}  // namespace garage
