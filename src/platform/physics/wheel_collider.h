// A sprung wheel with a tyre: a ray towards the ground, a spring and damper, and friction curves.
#pragma once

#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace platform {

/// Grip, as a share of the wheel's load, against slip. It rises to the extremum and then settles
/// at the asymptote.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;  ///< Scales the whole curve.

  float Evaluate(float slip) const;
  friend bool operator==(const WheelFrictionCurve&, const WheelFrictionCurve&) = default;
};

struct SuspensionSpring {
  float spring = 35000;         ///< N/m.
  float damper = 4500;          ///< N s/m.
  float targetPosition = 0.5f;  ///< Where the wheel rests: 0 fully extended, 1 fully compressed.
};

struct WheelHit {
  Vec3 point;
  Vec3 normal;
  Vec3 forwardDir;
  Vec3 sidewaysDir;
  float force = 0;  ///< The load, in newtons.
  /// Sliding speed as a share of the rolling speed: positive when the wheel spins, and when it
  /// slides to its right.
  float forwardSlip = 0;
  float sidewaysSlip = 0;
  Ref<Collider> collider;
};

/// Belongs to the nearest `Rigidbody` above it and rolls along that body's z axis. Every field may
/// be changed at any time, and so may the object's place on the body.
class WheelCollider : public Component {
 public:
  float radius = 0.35f;
  float mass = 20;                 ///< Kilograms; it sets only how readily the wheel spins up.
  float wheelDampingRate = 0.25f;  ///< N m for each radian a second.
  Vec3 center;                     ///< The top of the travel, from this object.
  /// Metres of travel. However short it is, the tyre gives a few centimetres either way.
  float suspensionDistance = 0.3f;
  SuspensionSpring suspensionSpring;
  /// Metres above the ground at which the tyre pushes the body: the higher, the less it leans.
  float forceAppPointDistance = 0;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};

  float motorTorque = 0;  ///< N m.
  float brakeTorque = 0;  ///< N m.
  float steerAngle = 0;   ///< Degrees to the right.

  bool IsGrounded() const { return hit_.has_value(); }
  /// From the last physics step; empty in the air.
  const std::optional<WheelHit>& GroundHit() const { return hit_; }
  float Rpm() const { return spin_ * 30 / kPi; }
  /// Sets the wheel turning as it would at that speed in m/s.
  void SetRollingSpeed(float speed) { spin_ = speed / radius; }
  /// Metres by which the spring is shorter than at rest.
  float Compression() const { return compression_; }
  /// Where the wheel's model belongs in this frame: sprung, steered and spun.
  Pose WorldPose() const;
  /// The parts of that pose: the hub from this object, and the degrees turned about the axle.
  Vec3 LocalHubPosition() const;
  float SpinAngle() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WheelSolver;

  float RestLength() const { return suspensionDistance * (1 - suspensionSpring.targetPosition); }

  Ref<Rigidbody> body_;
  std::optional<WheelHit> hit_;
  Vec3 top_;             ///< Of the travel, in the body's axes.
  float spin_ = 0;       ///< Radians a second.
  float spinAngle_ = 0;  ///< Degrees.
  float compression_ = 0;
  float previousCompression_ = 0;  ///< A step earlier, to draw between the two.
  Vec2 tyreForce_;                 ///< Forward and sideways: the next solve starts from it.
};

}  // namespace platform
