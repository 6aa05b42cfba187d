#include "garage/menus/orbit.h"

namespace garage {
namespace {

// Degrees for each world unit that the finger travels.
constexpr float kPitchRate = 30;
constexpr float kYawRate = 50;
constexpr float kEasing = 0.1f;  ///< The share of the way that is gone in each frame.

// Pitches lie in [0, 360): those between the two limits are out of bounds.
constexpr float kHighest = 50;
constexpr float kLowest = 357;
constexpr float kDivide = 150;  ///< Below it the camera went too high, above it too low.
constexpr float kInset = 0.1f;

bool InView(Ref<GameObject> object) {
  return object && object->ActiveInHierarchy();
}

}  // namespace

void CameraRotateAroundObject::Grab(Ref<Control> area) {
  area_ = area;
  touched = true;
  reset = false;
  Tweens::Kill(transform());  // The finger wins over a return to rest that is still under way.
  ReadPointer();
  xStarted = xCurrent;
  yStarted = yCurrent;
  NoteAngles();
}

void CameraRotateAroundObject::NoteAngles() {
  const Vec3 angles = transform().EulerAngles();
  xStartedPivot = angles.x;
  yStartedPivot = angles.y;
}

void CameraRotateAroundObject::ReadPointer() {
  const Vec3 pointer = uICamera->ScreenToWorldPoint(area_->Pointer());
  xCurrent = pointer.x;
  yCurrent = pointer.y;
}

void CameraRotateAroundObject::Update() {
  if (reset || !(InView(b) || InView(bi))) {
    return;
  }
  if (touched) {
    ReadPointer();
  }
  LimitPitch();
  yDifference = xCurrent - xStarted;
  xDifference = yCurrent - yStarted;
  rotateTo = {xStartedPivot - kPitchRate * xDifference, yStartedPivot + kYawRate * yDifference, 0};
  transform().SetRotation(Slerp(transform().Rotation(), Euler(rotateTo), kEasing));
  LimitPitch();
}

void CameraRotateAroundObject::LimitPitch() {
  const Vec3 angles = transform().EulerAngles();
  if (angles.x <= kHighest || angles.x >= kLowest) {
    return;
  }
  if (angles.x != kDivide) {
    xStop = angles.x > kDivide ? kLowest + kInset : kHighest - kInset;
  }
  transform().SetEulerAngles({xStop, angles.y, angles.z});
  yStarted = yCurrent;
  xStartedPivot = xStop;
}

void CameraRotateButton::OnMouseDownEvent() {
  isDragging = true;
  pivot->Grab(this);
}

void CameraRotateButton::OnMouseUpEvent() {
  isDragging = false;
  pivot->touched = false;
}

}  // namespace garage
