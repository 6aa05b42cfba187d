// Who drives a race car: the player's keys, or a computer driver chasing a point ahead.
#pragma once

#include "kits/race/car_engine.h"

namespace kits {

class CarControl : public Component {
 public:
  Ref<CarEngine> car;

  void Awake() override { car = Get<CarEngine>(); }
  void FixedUpdate() override;
};

class AiControl : public Component {
 public:
  enum class BrakeCondition { NeverBrake, TargetDirectionDiference, TargetDistance };

  BrakeCondition _brakeCondition = BrakeCondition::TargetDistance;
  float _cautiousSpeedFactor = 0.05f;         ///< The share of top speed at full caution.
  float _cautiousMaxAngle = 50;               ///< Degrees of corner or spin for full caution.
  float _cautiousMaxDistance = 100;           ///< Metres below which caution grows.
  float _cautiousAngularVelocityFactor = 30;  ///< From radians a second to degrees of caution.
  float _steerSensitivity = 0.05f;            ///< For each degree to the aim.
  float _accelSensitivity = 0.04f;            ///< For each unit of speed error.
  float _brakeSensitivity = 1;
  float _lateralWanderDistance = 3;  ///< Metres.
  float _lateralWanderSpeed = 0.1f;
  float _accelWanderAmount = 0.1f;
  float _accelWanderSpeed = 0.1f;
  bool _start = false;
  Ref<Transform> _target;
  bool _StopWhenTargetReached = false;
  float _reachTargetThreshold = 2;  ///< Metres.

  /// Sets off after it.
  void SetTarget(Ref<Transform> target);

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionStay(const Collision& collision) override;

 private:
  float Caution() const;
  /// Smooth noise over time, 0..1, that is this driver's own.
  float Wander(float rate) const;

  Ref<CarEngine> car_;
  float _randomPerlin = 0;
  double _avoidOtherCarTime = 0;  ///< The game time at which the avoidance ends.
  float _avoidOtherCarSlowdown = 1;
  float _avoidPathOffset = 0;
};

}  // namespace kits
