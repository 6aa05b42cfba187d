// The lap race's own car: four wheel colliders, a torque curve and a six-gear automatic gearbox.
#pragma once

#include <array>

#include "core/prelude.h"
#include "platform/math/curve.h"
#include "platform/physics/wheel_collider.h"

namespace platform {
class WheelEffects;
}

namespace kits {

enum class SpeedType { MPH, KPH };

class CarEngine : public Component {
 public:
  // Front right, front left, rear right, rear left. The first two steer.
  std::array<Ref<Transform>, 4> _wheels;
  std::array<Ref<WheelCollider>, 4> _wheelColliders;
  std::array<Ref<WheelEffects>, 4> _wheelEffects;
  Ref<Transform> _centerOfMass;  ///< Optional.

  float _suspensionRange = 0.025f;  ///< Metres.
  float _suspensionDamper = 350;
  float _suspensionTarget = 0.5f;
  float _suspensionSpringFront = 9250;
  float _suspensionSpringRear = 2250;
  float _slipfactor = 1;  ///< Scales the grip, and is the slip at which a tyre smokes.
  int _maximumTurn = 30;  ///< Degrees.

  bool _tractionControl = false;
  float _tractionControlStep = 0.05f;
  float _tractionControlSlip = 0.3f;
  Curve _engineTorqueCurve;  ///< N m by rpm.
  float _transmissionEfficiency = 0.7f;
  std::vector<float> _gearRatios = {2.3f, 1.78f, 1.3f, 1.0f, 0.74f, 0.5f};
  float _autoRPMChangeUp = 4500;
  float _autoRPMChangeDown = 2000;
  float _diffRatio = 3.42f;

  float _frontalArea = 2;  ///< Square metres.
  float _sideAreaMultiplier = 3;
  float _coefDrag = 0.25f;
  float _coefRollingResistance = 0.01f;
  float _coefEngineBraking = 0.54f;
  float _brakeTorque = 1000;

  // The interior. A needle's range is its angle at zero and at full scale.
  Ref<Transform> SpeedNeedle;
  Ref<Transform> RpmNeedle;
  Vec2 SpeedNeedleRotateRange;
  Vec2 RpmNeedleRotateRange;
  float _NeedleSmoothing = 1;
  Ref<Transform> steeringWheel;
  int interiorActive = 0;
  Ref<GameObject> brakeEffects;
  Ref<GameObject> reverseEffect;

  SpeedType speedType = SpeedType::KPH;
  bool speedTypeMPH = false;
  float _topSpeed = 180;  ///< Of a computer driver, in the units of `CurrentSpeed`.
  bool _start = true;     ///< It may drive.
  bool _isPlayer = false;
  bool _handbrake = false;
  bool _canDrive = false;  ///< Rolling resistance applies.

  // Jolts for the next physics step only.
  bool _addOffRoadForce = false;
  bool _addSlipForce = false;
  float _offRoadHit = 0;

  float BrakeInput = 0;
  float Revs = 0;

  /// Each from -1 to 1. Only a negative `footbrake` lights the brake lamps.
  void GetInput(float steering, float accel, float footbrake, float handbrake);
  /// For the next physics step only.
  void SetSidewaysStiffnessOverride(float stiffness) { _sidewaysStiffnessOverride = stiffness; }

  // The readings flatter the car: they are not true miles or kilometres an hour.
  float CurrentSpeed() const;
  float GetCurrentMPH() const;
  float GetCurrentKPH() const;
  float GetCurrentMPS() const;
  /// On the grid, what the throttle revs it to.
  float GetCurrentRPM() const;
  int GetCurrentGear() const { return _currentGear; }
  float GetTopSpeed() const { return _topSpeed; }
  bool isSlipping() const { return _isSlipping; }
  static float Convert_Miles_Per_Hour_To_Meters_Per_Second(float mph) { return mph * 0.44704f; }
  static float Convert_Meters_Per_Second_To_Miles_Per_Hour(float mps) { return mps * 2.2369363f; }

  void Awake() override { body_ = Get<Rigidbody>(); }
  void Start() override;
  void Update() override { _gearChange -= Time::Delta(); }
  void FixedUpdate() override;

 private:
  Vec3 LocalVelocity() const;
  float GearRatio() const { return _gearRatios[_currentGear] * _diffRatio; }
  void CheckForWheelSpin();
  void ApplyFriction();
  void ApplyResistance();
  void ApplyTorques();
  void ReadWheels();
  void ChooseGear();
  void TurnNeedles();

  Ref<Rigidbody> body_;
  std::optional<float> _sidewaysStiffnessOverride;
  float _controllerThrottle = 0;
  float _throttle = 0;
  float _gearChange = 0;  ///< Seconds left of a gear change.
  float _rpm = 1000;
  int _currentGear = 0;
  float _tractionScale = 1;
  float _forwardSlip = 0;
  float _sidewaysSlip = 0;
  bool _isSlipping = false;
};

}  // namespace kits
