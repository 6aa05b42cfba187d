/*
 * Drives a car from pedal and steering input through four wheel colliders. GetInput stores the
 * throttle, steers the front wheels and moves the visible wheels to their colliders, while
 * FixedUpdate does the physics. Within a step, friction, resistance and torques work from the
 * engine speed, gear and traction scale that the step before left behind; then the wheels are read
 * and the gear is chosen for the next one. Until _start is set, only the throttle and the interior
 * needles respond.
 */
#include "kits/race/car_engine.h"

#include "core/showing.h"
#include "platform/vehicle/wheel_effects.h"

namespace kits {
namespace {

constexpr WheelFrictionCurve kForwardsWFC{0.4f, 1, 0.8f, 0.55f, 1};
constexpr WheelFrictionCurve kSidewaysWFC{0.11f, 1, 2.5f, 0.55f, 0.75f};
constexpr WheelFrictionCurve kBrakeWFC{1.1f, 1.5f, 2, 0.65f, 1};
constexpr WheelFrictionCurve kHandBrakeWFC{0.4f, 1, 0.8f, 0.55f, 0.2f};
constexpr float kGripPerSlipFactor = 2.5f;

constexpr float kShownMphPerMps = 3.2369363f;
constexpr float kShownKphPerMps = 4.6f;
constexpr float kGridRpm = 4500;
constexpr float kIdleRpm = 1000;
constexpr float kHighestRpm = 5500;
constexpr float kFullRevs = 5000;
constexpr float kFirstGearBelow = 5;  // On the mph reading.
constexpr float kGearChangeSeconds = 0.5f;
constexpr float kWheelMass = 150;
constexpr float kWheelDamping = 1.25f;
constexpr float kFullLockSpeed = 10;  // The lock narrows above this `CurrentSpeed`.
constexpr float kWidestLock = 30;
constexpr float kAirDensity = 1.2041f;
constexpr float kGravity = 9.81f;
constexpr float kStandstill = 0.01f;
constexpr float kFrontSlipLimit = 0.3f;
constexpr float kRearSlipLimit = 0.15f;
constexpr float kSpeedometerScale = 400;
constexpr int kRearLeft = 3;

// Newtons.
constexpr float kOffRoadDrag = 5000;
constexpr float kOffRoadJolt = 8000;
constexpr int kSlipJolt = 6000;

float Sign(float value) {
  // Zero counts as positive, so a standing car with no throttle is not taken as moving against its
  // pedal.
  return value >= 0 ? 1 : -1;
}

void TurnAboutZ(Transform& part, float degrees, float share) {
  Vec3 angles = part.LocalEulerAngles();
  angles.z = LerpAngle(angles.z, degrees, share);
  part.SetLocalEulerAngles(angles);
}

}  // namespace

void CarEngine::Start() {
  Hide(brakeEffects, reverseEffect);
  if (_centerOfMass) {
    body_->SetCenterOfMass(_centerOfMass->LocalPosition());
  }
  for (std::size_t i = 0; i < _wheelColliders.size(); ++i) {
    WheelCollider& wheel = *_wheelColliders[i];
    wheel.suspensionDistance = _suspensionRange;
    wheel.suspensionSpring = {i < 2 ? _suspensionSpringFront : _suspensionSpringRear,
                              _suspensionDamper, _suspensionTarget};
    wheel.mass = kWheelMass;
    wheel.wheelDampingRate = kWheelDamping;
    wheel.forceAppPointDistance = 0;
    wheel.sidewaysFriction = kSidewaysWFC;
    wheel.forwardFriction = kForwardsWFC;
  }
  speedTypeMPH = speedType == SpeedType::MPH;
}

Vec3 CarEngine::LocalVelocity() const {
  return transform().InverseTransformDirection(body_->Velocity());
}

float CarEngine::CurrentSpeed() const {
  // Takes the whole velocity, sideways and vertical parts included, so it is never negative,
  // unlike the readings built on GetCurrentMPS. At 10 m/s it gives about 32.
  return glm::length(body_->Velocity()) * kShownMphPerMps;
}

float CarEngine::GetCurrentMPS() const {
  return LocalVelocity().z;
}

float CarEngine::GetCurrentMPH() const {
  return GetCurrentMPS() * kShownMphPerMps;
}

float CarEngine::GetCurrentKPH() const {
  return GetCurrentMPS() * kShownKphPerMps;
}

float CarEngine::GetCurrentRPM() const {
  return _start ? _rpm : std::max(_controllerThrottle, 0.0f) * kGridRpm;
}

void CarEngine::GetInput(float steering, float accel, float footbrake, float /*handbrake*/) {
  for (std::size_t i = 0; i < _wheels.size(); ++i) {
    _wheels[i]->SetPose(_wheelColliders[i]->WorldPose());
  }
  _controllerThrottle = accel;
  BrakeInput = Clamp01(-footbrake);

  const auto fullLock = static_cast<float>(_maximumTurn);
  // With 30 degrees of turn, a player at a CurrentSpeed of 20 gets 30 / 20 * 10 = 15 degrees. The
  // lower bound on the speed avoids dividing by zero at rest.
  const float narrowed = fullLock / std::max(CurrentSpeed(), kStandstill) * kFullLockSpeed;
  const float lock = narrowed > kWidestLock || !_isPlayer ? fullLock : narrowed;
  _wheelColliders[0]->steerAngle = Clamp(steering, -1, 1) * lock;
  _wheelColliders[1]->steerAngle = _wheelColliders[0]->steerAngle;

  const float wheelRpm = _wheelColliders[0]->Rpm();
  // While the brake is held and the wheel rolls backwards the lamps keep their state; letting go
  // puts them out either way.
  if (BrakeInput == 0 || wheelRpm > -kStandstill) {
    SetShown(brakeEffects, BrakeInput != 0);
  }
  SetShown(reverseEffect, wheelRpm < 0);
  if (interiorActive == 1 && steeringWheel) {
    TurnAboutZ(*steeringWheel, steering * fullLock * 1.5f, 2.5f * Time::Delta());
  }
  CheckForWheelSpin();
}

void CarEngine::CheckForWheelSpin() {
  const auto squealing = [](Ref<WheelEffects> effects) { return effects->skidSound->IsPlaying(); };
  for (std::size_t i = 0; i < _wheelEffects.size(); ++i) {
    WheelEffects& effects = *_wheelEffects[i];
    const std::optional<WheelHit>& hit = _wheelColliders[i]->GroundHit();
    if (hit && std::max(std::abs(hit->forwardSlip), std::abs(hit->sidewaysSlip)) >= _slipfactor) {
      effects.EmitTyreSmoke();
      // One skid sound serves the whole car: a second wheel stays silent while another's is
      // playing.
      if (std::ranges::none_of(_wheelEffects, squealing)) {
        effects.skidSound->Play();
      }
    } else {
      effects.skidSound->Stop();
      effects.EndSkidTrail();
    }
  }
}

void CarEngine::FixedUpdate() {
  // After an upshift the pedal is blended back in: with 0.5 left and the throttle cut to 0, full
  // pedal gives 0.5.
  _throttle = Lerp(_controllerThrottle, _throttle, _gearChange);
  if (_start) {
    ApplyFriction();
    ApplyResistance();
    ApplyTorques();
    ReadWheels();
    ChooseGear();
  }
  _addOffRoadForce = false;
  _addSlipForce = false;
  if (interiorActive == 1) {
    TurnNeedles();
  }
}

void CarEngine::ApplyFriction() {
  WheelFrictionCurve sideways = kSidewaysWFC;
  sideways.stiffness = _sidewaysStiffnessOverride.value_or(_slipfactor * kGripPerSlipFactor);
  WheelFrictionCurve braking = kBrakeWFC;
  braking.stiffness = _slipfactor * kGripPerSlipFactor;
  WheelFrictionCurve driving = kForwardsWFC;
  const float gearShare =
      static_cast<float>(_currentGear + 1) / static_cast<float>(_gearRatios.size());
  // Across six gears this grows from 0.375 of the full stiffness in first to all of it in top.
  driving.stiffness = Lerp(driving.stiffness / 4, driving.stiffness, gearShare);
  for (const Ref<WheelCollider>& wheel : _wheelColliders) {
    wheel->sidewaysFriction = _handbrake ? kHandBrakeWFC : sideways;
    wheel->forwardFriction = Sign(_throttle) == Sign(LocalVelocity().z) ? driving : braking;
  }
  // Cleared after use, so a caller has to set the override again for each step it should cover.
  _sidewaysStiffnessOverride = std::nullopt;
}

void CarEngine::ApplyResistance() {
  const Vec3 v = LocalVelocity();
  const float drag = _coefDrag * 0.5f * _frontalArea * kAirDensity;
  // Multiplying v by its own size makes drag grow with the square of the speed and keeps the sign,
  // so it opposes motion on each axis. Forwards at 30 m/s the default values give about 271 N.
  Vec3 force = -v * glm::abs(v) * drag * Vec3(_sideAreaMultiplier, _sideAreaMultiplier, 1);
  const float rolling = _coefRollingResistance * kGravity;
  // By default the same 0.0981 serves as a deceleration and as a speed threshold: below it rolling
  // resistance is left out, so it cannot push a nearly still car back and forth.
  if (_canDrive && std::abs(v.z) >= rolling) {
    force.z -= Sign(v.z) * rolling * body_->Mass();
  }
  if (_addOffRoadForce) {
    force.z -= _offRoadHit * kOffRoadDrag;
    force.y += static_cast<float>(Random().Int(0, static_cast<int>(_offRoadHit * kOffRoadJolt)));
  }
  if (_addSlipForce) {
    force.y += static_cast<float>(Random().Int(0, kSlipJolt));
  }
  body_->AddRelativeForce(force);
}

void CarEngine::ApplyTorques() {
  const float motor = _engineTorqueCurve.Evaluate(Clamp(_rpm, kIdleRpm, kHighestRpm)) * _throttle *
                      (_tractionControl ? _tractionScale : 1) * GearRatio() *
                      _transmissionEfficiency;
  const float speed = LocalVelocity().z;
  const bool against = std::abs(speed) >= kStandstill && Sign(speed) != Sign(_throttle);
  // Throttle against the motion is the brake: at 3000 rpm and full opposite throttle this is 27 +
  // 1000. Wheels turning backwards make _rpm negative, hence the floor at zero below.
  const float brake = _coefEngineBraking * _rpm / 60 + std::abs(_throttle) * _brakeTorque;
  for (const Ref<WheelCollider>& wheel : _wheelColliders) {
    wheel->motorTorque = motor;
    wheel->brakeTorque = against ? std::max(brake, 0.0f) : 0;
  }
}

void CarEngine::ReadWheels() {
  // In first gear, 500 wheel rpm give 500 * 2.3 * 3.42 = 3933.
  _rpm = _wheelColliders[kRearLeft]->Rpm() * GearRatio();
  _isSlipping = false;
  // Reading stops at the first slipping wheel, so a slipping front wheel leaves _sidewaysSlip from
  // an earlier step.
  for (std::size_t i = 0; i < _wheelColliders.size() && !_isSlipping; ++i) {
    const WheelHit hit = _wheelColliders[i]->GroundHit().value_or(WheelHit());
    if (i < 2) {
      _forwardSlip = hit.forwardSlip;
      _isSlipping = std::abs(_forwardSlip) > kFrontSlipLimit;
    } else {
      _sidewaysSlip = hit.sidewaysSlip;
      _isSlipping = std::abs(_sidewaysSlip) > kRearSlipLimit;
    }
  }
}

void CarEngine::ChooseGear() {
  // Reversing reads negative and so also stays in first.
  if (GetCurrentMPH() < kFirstGearBelow) {
    _currentGear = 0;
  } else if (_currentGear > 0 && _rpm < _autoRPMChangeDown) {
    --_currentGear;
    _gearChange = 0;
  } else if (_currentGear < std::ssize(_gearRatios) - 1 && _rpm > _autoRPMChangeUp) {
    ++_currentGear;
    _gearChange = kGearChangeSeconds;
    _throttle = 0;
  }
  if (_tractionControl) {
    const bool spinning = std::abs(_forwardSlip) > _tractionControlSlip;
    // At the default 0.05 a step, a steady spin takes 20 steps to cut the torque to nothing.
    _tractionScale = Clamp01(_tractionScale + (spinning ? -1.0f : 1.0f) * _tractionControlStep);
  }
  Revs = _rpm / kFullRevs;
}

void CarEngine::TurnNeedles() {
  const float speed = speedTypeMPH ? GetCurrentMPH() : GetCurrentKPH();
  const float share = Time::Delta() * _NeedleSmoothing;
  TurnAboutZ(*SpeedNeedle,
             Lerp(SpeedNeedleRotateRange.x, SpeedNeedleRotateRange.y, speed / kSpeedometerScale),
             share);
  // 4500 rpm brings the needle to half its range, 9000 to the end.
  TurnAboutZ(
      *RpmNeedle,
      Lerp(RpmNeedleRotateRange.x, RpmNeedleRotateRange.y, GetCurrentRPM() * 0.5f / kGridRpm),
      share / 2);
}

}  // namespace kits
