#include "world/hud/steering.h"

#include "platform/input/input.h"
#include "world/player.h"

namespace world {
namespace {

/// Degrees a second at which a steering key turns the wheel: as quickly as it raises an arrow, at
/// the middle sensitivity.
constexpr float kKeyTurnRate = 600;

}  // namespace

void ArrowsControlButton::OnPress(bool pressed) {
  SetPressing(pressed);
  Highlight(pressed);
}

void ArrowsControlButton::SetPressing(bool pressed) {
  rpressing = right && pressed;
  lpressing = left && pressed;
}

void ArrowsControlButton::Update() {
  if (right) {
    rightInput = Step(rightInput, rpressing);
  }
  if (left) {
    leftInput = Step(leftInput, lpressing);
  }
  Car().steerInput = rightInput - leftInput;
}

float ArrowsControlButton::Step(float input, bool pressing) const {
  return Clamp01(input + Time::Delta() * (pressing ? *sensitivity : -gravity));
}

void AccelerometerInputSetter::Update() {
  Car().steerInput = Input::Acceleration().x * sensitivity;
}

float SteeringWheel::GetInput() const {
  return std::rint(wheelAngle / maxAngle * 100) / 100;
}

void SteeringWheel::OnPress(bool pressed) {
  isHold = pressed;
  if (pressed) {
    wheelTempAngle = ReadFinger();
  }
}

void SteeringWheel::Update() {
  Car().steerInput = GetInput();
  const float keys = Input::AxisRaw("Horizontal");
  if (isHold && Interactable) {
    FollowFinger();
  } else if (keys != 0 && Interactable) {
    // Against the lock, the wheel's own return helps the key.
    const float spring = keys * wheelAngle < 0 ? wheelFreeSpeed : 0;
    wheelAngle = MoveTowards(wheelAngle, keys * maxAngle, kKeyTurnRate * Time::Delta() + spring);
  } else if (wheelAngle != 0 && wheelFreeSpeed > std::abs(wheelAngle)) {
    wheelAngle = 0;
    return;
  } else {
    wheelAngle = MoveTowards(wheelAngle, 0, wheelFreeSpeed);
  }
  transform().SetLocalEulerAngles({0, 0, -wheelAngle});
}

float SteeringWheel::ReadFinger() {
  // The centre is read afresh, because the controls slide and the window can be resized.
  wheelCenter = Vec2(transform().Position());
  touchPos = Vec2(PointerInWorld());
  return AngleBetween(kUp, Vec3(touchPos - wheelCenter, 0));
}

void SteeringWheel::FollowFinger() {
  const float wheelNewAngle = ReadFinger();
  if (glm::distance(touchPos, wheelCenter) > centerDeadZoneRadius) {
    const float change = wheelNewAngle - wheelTempAngle;
    wheelAngle += touchPos.x > wheelCenter.x ? change : -change;
  }
  wheelAngle = Clamp(wheelAngle, -maxAngle, maxAngle);
  wheelTempAngle = wheelNewAngle;
}

}  // namespace world
