// A simple scripted car, and a driver that takes it across a scene when the player arrives.
#pragma once

#include <array>

#include "core/prelude.h"
#include "platform/physics/wheel_collider.h"

namespace kits {

/// Speeds are in metres a second, and turn speeds in degrees a second.
class CarDriver : public Component {
 public:
  float speed = 0;
  float speedMax = 15;
  float speedMin = -15;
  float acceleration = 10;
  float brakeSpeed = 50;
  float reverseSpeed = 30;
  float idleSlowdown = 10;
  float turnSpeed = 0;
  float turnSpeedMax = 300;
  float turnSpeedAcceleration = 300;
  float turnIdleSlowdown = 500;
  float forwardAmount = 0;  ///< -1..1.
  float turnAmount = 0;     ///< -1..1.

  Ref<Rigidbody> carRigidbody;
  std::array<Ref<WheelCollider>, 4> wheelColliders;
  std::array<Ref<Transform>, 4> wheelTrs;  ///< Model i follows collider i + 2.

  void SetInputs(float forward, float turn);
  void StopCompletely();
  void ClearTurnSpeed() { turnSpeed = 0; }
  float GetSpeed() const { return speed; }
  void SetSpeedMax(float value) { speedMax = value; }
  void SetTurnSpeedMax(float value) { turnSpeedMax = value; }
  void SetTurnSpeedAcceleration(float value) { turnSpeedAcceleration = value; }

  void Awake() override { carRigidbody = Get<Rigidbody>(); }
  void Update() override;

 private:
  void Accelerate(float seconds);
  void Turn(float seconds);
};

class CarDriverAI : public Component {
 public:
  Ref<Transform> startPosition;
  Ref<Transform> endPosition;
  Ref<BoxCollider> boxTrigger;
  Ref<CarDriver> carDriver;
  Vec3 targetPosition;

  void SetTargetPosition(Vec3 position) { targetPosition = position; }

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kits
