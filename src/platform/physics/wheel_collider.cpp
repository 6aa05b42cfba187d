/*
 * Evaluates tyre grip and turns the state of the physics steps into a smooth pose for drawing.
 * Enabling links the wheel to the body above it, whose axes WorldPose then uses.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/engine/natives.h"
#include "platform/scene/time.h"

namespace platform {

float WheelFrictionCurve::Evaluate(float slip) const {
  const float size = std::abs(slip);
  if (size < extremumSlip) {
    const float t = size / extremumSlip;
    // Flattens out towards the extremum: half the extremum slip already gives 0.75 of its value.
    // An extremum slip of 0 never gets here, so nothing divides by it.
    return extremumValue * t * (2 - t) * stiffness;
  }
  const float t = InverseLerp(extremumSlip, asymptoteSlip, size);
  return Mix(extremumValue, asymptoteValue, t * t * (3 - 2 * t)) * stiffness;
}

Vec3 WheelCollider::LocalHubPosition() const {
  const float compression = Mix(previousCompression_, compression_, Time::StepFraction());
  return center + kUp * (compression - RestLength());
}

float WheelCollider::SpinAngle() const {
  // The stored angle is that of the step's end, so at fraction 0.25 three quarters of a step's
  // turn are taken back.
  return spinAngle_ - spin_ * kRadToDeg * Time::kFixedStep * (1 - Time::StepFraction());
}

Pose WheelCollider::WorldPose() const {
  const Quat axes = (body_ ? body_->transform() : transform()).Rotation();
  return {transform().Position() + axes * LocalHubPosition(),
          axes * Euler(SpinAngle(), steerAngle, 0)};
}

void WheelCollider::OnEnable() {
  body_ = gameObject().GetInParents<Rigidbody>();
  if (body_) {
    body_->Native().wheels.push_back(this);
    body_->Native().assembled = false;
  }
}

void WheelCollider::OnDisable() {
  if (body_) {
    std::erase(body_->Native().wheels, this);
  }
  hit_.reset();
}

}  // namespace platform
