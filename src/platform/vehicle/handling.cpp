// The steering of `VehicleController`, and the helpers that make it drivable on two keys.
//
// Gripping, the steering asks for a rate of turn that the tyres can carry. Sliding, it asks for a
// slip angle, which the drift helper holds while the front wheels counter-steer by themselves.
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {

constexpr float kStep = Time::kFixedStep;

// Gripping.
constexpr float kUsableGrip = 0.9f;      ///< Of the tyres' peak.
constexpr float kTyreAllowance = 1.5f;   ///< Degrees of lock beyond what the bend itself needs.
constexpr float kSteerRate = 260;        ///< Degrees a second.
constexpr float kHelperGrip = 7;         ///< m/s² that the steering helper adds at full strength.
constexpr float kYawFollowRate = 7;      ///< Of the error in the rate of turn, a second.
constexpr float kStableSlip = 5;         ///< Degrees beyond which the stability program steps in.
constexpr float kStraighteningRate = 5;  ///< Of the slip beyond that, a second.

// Sliding.
constexpr float kSlideSpeed = 22;         ///< km/h below which there is no drift.
constexpr float kSlideGrace = 0.6f;       ///< Seconds that a tap of the handbrake is remembered.
constexpr float kDriftStartSlip = 13;     ///< Degrees.
constexpr float kDriftEndSlip = 6;        ///< Degrees.
constexpr float kSlideInRate = 95;        ///< Degrees a second at which the aim deepens or swaps.
constexpr float kSlideOutRateOnGas = 26;  ///< And at which it fades: taps of a key hold an angle.
constexpr float kSlideOutRate = 55;
constexpr float kSlideFollowRate = 5.5f;  ///< Of the error in the slip angle, a second.
constexpr float kSlideYawRate = 14;       ///< Of the error in the rate of turn, a second.
constexpr float kSlideGrip = 8.5f;        ///< m/s² added towards the bend at the full angle.
constexpr float kMostCounterSteer = 42;   ///< Degrees.

constexpr float kMostYawHelp = 14;  ///< Radians a second squared.

}  // namespace

float VehicleController::Wheelbase() const {
  return wheels[kFrontLeft]->transform().LocalPosition().z -
         wheels[kRearLeft]->transform().LocalPosition().z;
}

/// In m/s².
float VehicleController::CorneringGrip() const {
  const WheelFrictionCurve& tyre = wheels[kRearLeft]->wheelCollider().sidewaysFriction;
  const float help = steeringHelper ? steerHelperLinearVelStrength * kHelperGrip : 0;
  return tyre.extremumValue * tyre.stiffness * kUsableGrip * -Physics::kGravity.y + help;
}

float VehicleController::SteeringLock() const {
  const float metresPerSecond = std::max(speed / kKmhPerMps, 0.1f);
  const float tightest = CorneringGrip() / (metresPerSecond * metresPerSecond);
  return std::min(Lerp(steerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed),
                  std::atan(Wheelbase() * tightest) * kRadToDeg + kTyreAllowance);
}

/// At the rear axle, where a car that grips has none however tightly it turns.
void VehicleController::MeasureSlip() {
  const Quat rotation = rigid->Rotation();
  const Vec3 axle = kForward * wheels[kRearLeft]->transform().LocalPosition().z;
  const std::optional<WheelHit>& hit = wheels[kRearLeft]->wheelCollider().GroundHit();
  const Ref<Rigidbody> ground = hit && hit->collider ? hit->collider->Body() : nullptr;
  groundVelocity_ = ground ? ground->PointVelocity(hit->point) : Vec3();
  const Vec3 velocity = rigid->PointVelocity(rigid->Position() + rotation * axle) - groundVelocity_;
  const Vec3 local = glm::conjugate(rotation) * velocity;
  slipAngle_ = -std::atan2(local.x, std::max(std::abs(local.z), 2.0f)) * kRadToDeg;
}

void VehicleController::DetectDrift() {
  const bool moving = speed > kSlideSpeed && ForwardSpeed() > 0;
  const bool grounded = GroundedWheels() >= 2;
  const bool handbrake = handbrakeInput > 0.5f;
  // The slide counts from the pull of the handbrake, so the shortest tap is enough to start one.
  slideTime_ =
      handbrake && moving && std::abs(steerInput) > 0.05f ? kSlideGrace : slideTime_ - kStep;

  const bool swapping = slideBlend_ > 0.5f && std::abs(steerInput) > 0.5f && Throttle() > 0.5f;
  const bool sideways = std::abs(slipAngle_) > (driftingNow ? kDriftEndSlip : kDriftStartSlip);
  driftingNow = moving && grounded && (sideways || slideTime_ > 0 || (driftingNow && swapping));

  const bool loose = moving && (DriftHandling() || handbrake || slideTime_ > 0);
  slideBlend_ = MoveTowards(slideBlend_, loose ? 1 : 0, (loose ? 8 : 3) * kStep);
}

void VehicleController::Steer() {
  const float input = Clamp(steerInput, -1, 1);
  const float counter = Clamp(input * 7 - slipAngle_ * 0.9f, -kMostCounterSteer, kMostCounterSteer);
  const float wanted = Mix(input * SteeringLock(), counter, slideBlend_);
  for (const int place : {kFrontLeft, kFrontRight}) {
    float& angle = wheels[place]->wheelCollider().steerAngle;
    angle = MoveTowards(angle, wanted, kSteerRate * kStep);
  }
}

void VehicleController::ResistRoll() {
  for (const int left : {kFrontLeft, kRearLeft}) {
    const WheelCollider& a = wheels[left]->wheelCollider();
    const WheelCollider& b = wheels[left + 1]->wheelCollider();
    if (a.IsGrounded() && b.IsGrounded()) {
      const float rate = left == kFrontLeft ? antiRollFrontHorizontal : antiRollRearHorizontal;
      const float track = b.transform().LocalPosition().x - a.transform().LocalPosition().x;
      rigid->AddRelativeTorque(kForward * (b.Compression() - a.Compression()) * rate * track);
    }
  }
}

/// Turns the velocity to the right, at that many m/s², without changing the speed.
void VehicleController::BendCourse(float acceleration) {
  const Vec3 right = Normalized(glm::cross(rigid->Rotation() * kUp, rigid->Velocity()));
  rigid->AddForce(right * acceleration, ForceMode::kAcceleration);
}

void VehicleController::HelpDrift() {
  const float lastCourse = std::exchange(course_, YawOf(rigid->Velocity()));
  if (slideBlend_ == 0 || GroundedWheels() < 2) {
    slideAim_ = slideBlend_ == 0 ? 0 : slideAim_;
    return;
  }
  const float power = std::max(Throttle(), Clamp01(handbrakeInput));
  const float wanted = Clamp(steerInput, -1, 1) * driftAngle * Mix(0.45f, 1.0f, power) *
                       Lerp(1, 0.7f, (speed - 110) / 90);
  const bool fading = wanted * slideAim_ >= 0 && std::abs(wanted) < std::abs(slideAim_);
  const float rate = fading ? Mix(kSlideOutRate, kSlideOutRateOnGas, power) : kSlideInRate;
  slideAim_ = MoveTowards(slideAim_, wanted, rate * kStep);

  const float courseRate = Clamp(DeltaAngle(lastCourse, course_) / kStep, -100, 100);
  const float wantedRate = (courseRate + (slideAim_ - slipAngle_) * kSlideFollowRate) * kDegToRad;
  const float yawRate = glm::dot(rigid->AngularVelocity(), rigid->Rotation() * kUp);
  const float help = Clamp((wantedRate - yawRate) * kSlideYawRate, -kMostYawHelp, kMostYawHelp);
  rigid->AddRelativeTorque(kUp * help * slideBlend_, ForceMode::kAcceleration);

  const float grip = kSlideGrip * (0.8f + steerHelperLinearVelStrength * 0.7f);
  BendCourse(Clamp(slipAngle_ / driftAngle, -1, 1) * grip * slideBlend_ *
             InverseLerp(10, 55, speed));
}

void VehicleController::HelpSteering() {
  const float forward = ForwardSpeed();
  const float share = (1 - slideBlend_) * InverseLerp(3, 8, std::abs(forward));
  if (share == 0 || GroundedWheels() < 3) {
    return;
  }
  const float excess = slipAngle_ - Clamp(slipAngle_, -kStableSlip, kStableSlip);
  if (steeringHelper || (ESP && excess != 0)) {
    const float tightest = std::abs(forward) * std::tan(SteeringLock() * kDegToRad) / Wheelbase();
    float wantedRate =
        Clamp(steerInput, -1, 1) * std::min(tightest, CorneringGrip() / std::abs(forward));
    if (ESP) {
      wantedRate -= excess * kDegToRad * kStraighteningRate;
    }
    wantedRate *= forward < 0 ? -1 : 1;
    const float yawRate = glm::dot(rigid->AngularVelocity(), rigid->Rotation() * kUp);
    const float help = Clamp((wantedRate - yawRate) * kYawFollowRate, -kMostYawHelp, kMostYawHelp);
    rigid->AddRelativeTorque(kUp * help * share, ForceMode::kAcceleration);
  }
  if (steeringHelper && forward > 0) {
    BendCourse(Clamp(slipAngle_ / 4, -1, 1) * steerHelperLinearVelStrength * kHelperGrip * share);
  }
}

void VehicleController::HelpTraction() {
  const float rearSlide = InverseLerp(kStableSlip, 30, std::abs(slipAngle_));
  for (const int place : {kFrontLeft, kFrontRight}) {
    wheels[place]->tractionHelpedSidewaysStiffness =
        tractionHelper ? 1 - tractionHelperStrength * rearSlide * (1 - slideBlend_) : 1;
  }
}

/// Calms a flying car and lines it up for the landing. One that is already over is left to fall.
void VehicleController::HelpInAir() {
  constexpr float kDamping = 2.6f;  // Of the spin, a second.
  constexpr float kLevelling = 3;   // Radians a second squared, for each radian that it is out.
  const Vec3 up = rigid->Rotation() * kUp;
  if (GroundedWheels() == 0 && up.y > 0.35f) {
    const float askew = ForwardSpeed() > 10 ? slipAngle_ * kDegToRad : 0;
    rigid->AddTorque(
        (glm::cross(up, kUp) - up * askew) * kLevelling - rigid->AngularVelocity() * kDamping,
        ForceMode::kAcceleration);
  }
}

/// A wall turns the car but neither spins nor tips it, and the squarer the hit, the less it turns.
void VehicleController::HelpAgainstWall(const Collision& collision) {
  constexpr float kGlancingYawRate = 2.6f;  // Radians a second.
  constexpr float kSquareYawRate = 0.3f;
  const Vec3 normal = collision.contacts.front().normal;
  const Vec3 up = rigid->Rotation() * kUp;
  if (GroundedWheels() < 2 || std::abs(glm::dot(normal, up)) > 0.4f) {
    return;
  }
  const float square = std::abs(glm::dot(normal, rigid->Rotation() * kForward));
  const float most = Lerp(kGlancingYawRate, kSquareYawRate, InverseLerp(0.85f, 0.99f, square));
  const float yawRate = glm::dot(rigid->AngularVelocity(), up);
  rigid->SetAngularVelocity((rigid->AngularVelocity() - up * yawRate) * 0.2f +
                            up * Clamp(yawRate, -most, most));
}

}  // namespace platform
