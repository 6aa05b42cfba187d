// Swinging the camera round the car with a finger.
#pragma once

#include "garage/prelude.h"

namespace garage {

/// On the rig's orbit pivot. Pointer positions are in the screens' world units; angles in degrees.
class CameraRotateAroundObject : public Component {
 public:
  Ref<Canvas> uICamera;
  // The orbit acts only while one of these is shown.
  Ref<GameObject> b;
  Ref<GameObject> bi;
  bool touched = false;
  bool reset = false;  ///< Frozen, until the next touch.

  float xStarted = 0;
  float yStarted = 0;
  float xCurrent = 0;
  float yCurrent = 0;
  float xDifference = 0;    ///< How far the finger went up: it turns the pitch.
  float yDifference = 0;    ///< How far it went across: it turns the yaw.
  float xStartedPivot = 0;  ///< The pitch at the start of the drag.
  float yStartedPivot = 0;  ///< The yaw.
  float xStop = 0;          ///< The pitch that the limit last set.
  Vec3 rotateTo;

  /// Begins to follow the finger that holds `area`.
  void Grab(Ref<Control> area);

  void Start() override { NoteAngles(); }
  void Update() override;

 private:
  void NoteAngles();
  void ReadPointer();
  void LimitPitch();

  Ref<Control> area_;
};

/// The orbit's touch area.
class CameraRotateButton : public Control {
 public:
  Ref<CameraRotateAroundObject> pivot;
  bool isDragging = false;

  void OnMouseDownEvent();
  void OnMouseUpEvent();

  void OnPress(bool pressed) override { pressed ? OnMouseDownEvent() : OnMouseUpEvent(); }
};

}  // namespace garage
