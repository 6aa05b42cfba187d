// Makes a car model drivable: its body, hull, wheels, controller, effects and sounds.
#pragma once

#include <array>

#include "content/prelude.h"

namespace core {
class Vantor_CarControllerV3;
}

namespace content {

/// In the car's own axes, with y = 0 on the ground when it stands at its stock height.
struct CarRig {
  Ref<GameObject> chassis;  ///< Every mesh below it can be dented.
  /// Front left, front right, rear left, rear right. Each stands at its hub, which gives the
  /// wheel's place and radius, and is moved, steered and spun from then on.
  std::array<Ref<GameObject>, 4> wheelModels;
  std::array<Ref<GameObject>, 4> calipers;  ///< Optional; each with its origin at the hub.
  float wheelWidth = 0.25f;

  float width = 1.8f;
  float height = 1.35f;  ///< Of the roof.
  float noseZ = 2.1f;
  float tailZ = -2.1f;

  float mass = 1400;               ///< Kilograms.
  float suspensionHeight = 0.14f;  ///< The stock stance.
  float viewDistance = 3.6f;       ///< The stock chase distance, from the tail.
  float grip = 1;                  ///< Scales the tyres' grip: 0.9 is a truck, 1.15 a supercar.
  float driftAngle = 34;           ///< Degrees of slide at full lock.
};

/// Call it on the model's root once the chassis has its meshes. It tags the root "Player" and adds
/// the rigid body, the hull, the controller, the camera configuration and the camera's target "c".
/// The controller's `smoke` and the car's `CarCollision` are left to the caller.
Vantor_CarControllerV3& RigCar(GameObject& car, const CarRig& rig);

}  // namespace content
