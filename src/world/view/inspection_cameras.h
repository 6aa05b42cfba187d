// Cameras for looking over a scene.
#pragma once

#include "core/prelude.h"

namespace world {

/// A point that the keyboard moves over the ground.
class CameraTarget : public Component {
 public:
  void Update() override;
};

/// Circles its target.
class ArielCam : public Component {
 public:
  Ref<Transform> Target;
  Vec3 Offset;
  float InitialAngle = 0;
  float OrbitSpeed = 0;  ///< Degrees a second.

  void Start() override;
  void LateUpdate() override;

 private:
  float _orbitAngle = 0;
};

/// Flies freely: the mouse looks, the axes move, E climbs and Q sinks.
class Camera_Flyby : public Component {
 public:
  float cameraSensitivity = 400;
  float climbSpeed = 100;       ///< Metres a second.
  float normalMoveSpeed = 100;  ///< Metres a second.
  float slowMoveFactor = 0.25f;
  float fastMoveFactor = 4;
  float rotationX = 0;  ///< Degrees to the right.
  float rotationY = 0;  ///< Degrees upwards.

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float MoveFactor() const;
};

/// Orbits its target by the mouse.
class CFMMouseOrbit : public Component {
 public:
  Ref<Transform> target;
  float distance = 10;
  Vec3 targetOffset;
  float xSpeed = 250;
  float ySpeed = 120;
  int yMinLimit = -20;
  int yMaxLimit = 80;
  float x = 0;  ///< Yaw.
  float y = 0;  ///< Pitch.

  static float ClampAngle(float angle, float min, float max);
  void Main() {}

  void Start() override;
  void LateUpdate() override;
};

}  // namespace world
