// The three ways of steering: two arrows, a wheel, and tilt.
#pragma once

#include "world/hud/pedals.h"

namespace world {

class ArrowsControlButton : public HeldButton {
 public:
  // Both arrows share these. The inputs run from 0 to 1, and rise by `sensitivity` a second.
  static inline PerRun<float> sensitivity;
  static inline PerRun<float> rightInput;
  static inline PerRun<float> leftInput;

  float gravity = 5;  ///< How fast a released input falls, a second.
  bool right = false;
  bool left = false;
  bool rpressing = false;
  bool lpressing = false;

  /// Forgets a press, unless a finger is still on the arrow.
  void Reset() { SetPressing(Held()); }

  void OnPress(bool pressed) override;
  void Update() override;

 private:
  void SetPressing(bool pressed);
  float Step(float input, bool pressing) const;
};

class AccelerometerInputSetter : public Component {
 public:
  static inline PerRun<float> sensitivity;

  void Update() override;
};

/// Turned by a finger going round its centre, or by the steering keys.
class SteeringWheel : public Control {
 public:
  float maxAngle = 500;            ///< Degrees at full lock.
  float wheelFreeSpeed = 10;       ///< Degrees a frame by which a released wheel returns.
  float centerDeadZoneRadius = 5;  ///< Canvas units.
  bool Interactable = true;

  float wheelAngle = 0;  ///< Degrees, clockwise.
  bool isHold = false;

  SteeringWheel() { draggable = true; }

  /// -1..1, to two decimals.
  float GetInput() const;
  int GetAngle() const { return static_cast<int>(std::floor(wheelAngle)); }
  bool isPressed() const { return isHold; }

  void OnPress(bool pressed) override;
  void Update() override;

 private:
  /// Reads the finger, and gives its unsigned angle from straight up.
  float ReadFinger();
  void FollowFinger();

  Vec2 wheelCenter;
  Vec2 touchPos;
  float wheelTempAngle = 0;
};

}  // namespace world
