// The engine, the gearbox and the brakes of `VehicleController`.
#include "platform/scene/time.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {

// The torque at the wheels, as a share of `engineTorque`.
constexpr float kFirstGearPull = 1.6f;
constexpr float kTopGearPull = 0.55f;
constexpr float kShiftingPull = 0.45f;  ///< What is left of it during a change of gear.
constexpr float kTurboPull = 0.2f;      ///< What a full boost adds.

constexpr float kShiftUpShare = 0.94f;    ///< Of this gear's top speed.
constexpr float kShiftDownShare = 0.78f;  ///< Of the next lower gear's.
constexpr float kLeastGearSeconds = 0.3f;
constexpr float kReverseTopSpeed = 45;  ///< km/h.
constexpr float kStandstill = 0.8f;     ///< m/s.

/// The body's drag up to this much is a coasting loss that the throttle makes up for. It grows with
/// speed, so the tyres alone could never carry a fast car against it.
constexpr float kCoastingDrag = 0.1f;
// For each unit by which `boostInput` is above 1.
constexpr float kNitroAcceleration = 9;  ///< m/s².
constexpr float kNitroTopSpeed = 0.3f;   ///< A share of `maxspeed`.

// Km/h between which a full slide loses the engine's pull.
constexpr float kSlidePowerFrom = 35;
constexpr float kSlidePowerTo = 105;

constexpr float kFrontBrakeShare = 0.62f;
constexpr float kRollingTorque = 70;  ///< N m on each wheel, off the throttle.

/// The torque under which the tyre's grip would just give out.
float GripTorque(const WheelCollider& wheel) {
  const WheelFrictionCurve& curve = wheel.forwardFriction;
  return wheel.GroundHit()->force * curve.extremumValue * curve.stiffness * wheel.radius;
}

}  // namespace

float VehicleController::Throttle() const {
  return AcceptsInput() && engineRunning ? Clamp01(direction > 0 ? gasInput : brakeInput) : 0;
}

float VehicleController::Braking() const {
  return AcceptsInput() ? Clamp01(direction > 0 ? brakeInput : gasInput) : 0;
}

float VehicleController::GearTopSpeed(int gear) const {
  const float share = static_cast<float>(gear + 1) / static_cast<float>(totalGears);
  return maxspeed * 1.05f * std::pow(share, 0.75f);
}

void VehicleController::ChooseGear() {
  gearTime_ += Time::kFixedStep;
  changingGear = shift_.Running();  // Hiding the car ends a change half way.
  if (!AcceptsInput() || changingGear) {
    return;
  }
  const float forward = ForwardSpeed();
  if (direction < 0) {
    if ((gasInput > 0.1f && forward > -kStandstill) || forward > 4 * kStandstill) {
      ChangingGear(0);
    }
  } else if (brakeInput > 0.5f && gasInput < 0.1f && forward < kStandstill) {
    ChangingGear(-1);
  } else if (gearTime_ > kLeastGearSeconds && GroundedWheels() > 0) {
    int gear = currentGear;
    while (gear > 0 && speed < GearTopSpeed(gear - 1) * kShiftDownShare) {
      --gear;
    }
    if (gear < totalGears - 1 && speed > GearTopSpeed(gear) * kShiftUpShare) {
      ++gear;
    }
    if (gear != currentGear) {
      ChangingGear(gear);
    }
  }
}

void VehicleController::TurnEngine() {
  const WheelCollider& wheel = wheels[kRearLeft]->wheelCollider();
  const float treadSpeed = std::abs(wheel.Rpm()) * kPi / 30 * wheel.radius * kKmhPerMps;
  float revs = std::max(treadSpeed, speed) / GearTopSpeed(currentGear);
  if (changingGear) {
    revs *= 0.75f;
  } else {
    // The clutch slips from a standstill, and is open in the air and under the handbrake.
    const bool open = handbrakeInput > 0.5f || GroundedWheels() == 0;
    revs = std::max(revs, Throttle() * (open ? 0.92f : 0.3f));
  }
  const float wanted = engineRunning ? Lerp(minEngineRPM, maxEngineRPM, revs) : 0;
  engineRPM = Lerp(engineRPM, wanted, 9 * Time::kFixedStep);
}

void VehicleController::Drive() {
  const float forward = ForwardSpeed();
  const float nitro = nitroBurning_ && direction > 0 ? boostInput - 1 : 0;
  const float topSpeed = direction > 0 ? maxspeed * (1 + nitro * kNitroTopSpeed) : kReverseTopSpeed;
  const float limiter = InverseLerp(1.035f, 0.985f, forward * direction * kKmhPerMps / topSpeed);
  const float demand =
      Throttle() * fuelInput * limiter * Clamp01(1 - handbrakeInput) * (1 - Braking());

  const float gearShare = static_cast<float>(currentGear) / static_cast<float>(totalGears - 1);
  float pull = kFirstGearPull * std::pow(kTopGearPull / kFirstGearPull, gearShare);
  pull *= (changingGear ? kShiftingPull : 1) * (1 + kTurboPull * turboBoost / 30);
  // The engine gives less the faster the car slides, so that a held drift settles at one pace.
  const float slide = slideBlend_ * Clamp01(std::abs(slipAngle_) / driftAngle);
  const float power = demand * (1 - slide * InverseLerp(kSlidePowerFrom, kSlidePowerTo, speed));
  const float torque = engineTorque * pull * power / (wheelDrive == WheelDrive::kAWD ? 4 : 2);

  // A spinning wheel never gets far ahead of the car.
  const float fastestTread = speed / kKmhPerMps * 1.2f + 5;
  for (const Ref<VehicleWheel>& each : wheels) {
    WheelCollider& wheel = each->wheelCollider();
    const float tread = wheel.Rpm() * kPi / 30 * wheel.radius * direction;
    float own = Drives(*each) ? torque * Clamp01((fastestTread - tread) / 8 + 0.5f) : 0;
    if (!wheel.IsGrounded()) {
      own = std::min(own, kRollingTorque);
    } else if (TCS && slideBlend_ < 0.5f) {
      own = std::min(own, GripTorque(wheel) * Lerp(0.85f, 0.5f, each->totalSlip / 0.4f));
    }
    wheel.motorTorque = own * direction;
  }

  const float push =
      std::min(rigid->drag, kCoastingDrag) * forward * power + nitro * kNitroAcceleration * demand;
  const float grounded = static_cast<float>(GroundedWheels()) / 4;
  rigid->AddRelativeForce(kForward * push * grounded, ForceMode::kAcceleration);
}

void VehicleController::Brake() {
  const bool coasting = Throttle() < 0.02f;
  const bool handbrake = handbrakeInput > 0.1f;
  // It holds itself at a standstill, and the handbrake stops it dead from a walk.
  const float groundSpeed = glm::distance(rigid->Velocity(), groundVelocity_) * kKmhPerMps;
  const bool holding = groundSpeed < (handbrake ? 12 : 2) && (coasting || handbrake);
  // Off the throttle, the handbrake is meant to stop the car, and the front wheels help it.
  const float pedal = holding ? 1 : std::max(Braking(), handbrake && coasting ? 0.35f : 0);
  for (int place = 0; place < kWheelCount; ++place) {
    WheelCollider& wheel = wheels[place]->wheelCollider();
    const bool front = place < kRearLeft;
    float torque = brakeTorque * pedal * (front ? kFrontBrakeShare : 1 - kFrontBrakeShare) / 2;
    if (ABS && !holding && wheel.IsGrounded()) {
      // The rear keeps more grip in hand, so that braking in a bend does not spin the car.
      const float share = Lerp(front ? 0.85f : 0.7f, 0.4f, wheels[place]->totalSlip / 0.6f);
      torque = std::min(torque, GripTorque(wheel) * share);
    }
    if (handbrake && !front) {
      torque += brakeTorque * handbrakeInput / 2;
    }
    wheel.brakeTorque = torque + (coasting ? kRollingTorque : 0);
  }
}

}  // namespace platform
