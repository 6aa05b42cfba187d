// A body that the physics moves, or a kinematic one that moves as its transform says.
#pragma once

#include <memory>
#include <optional>

#include "platform/scene/game_object.h"

namespace platform {

struct BodyNative;

enum class ForceMode {
  kForce,           ///< Newtons, through the next physics step.
  kAcceleration,    ///< The same whatever the mass.
  kImpulse,         ///< Newton seconds, at once.
  kVelocityChange,  ///< The same whatever the mass.
};

/// World axes along and about which a body is held still; combine them with `|`.
enum BodyConstraint : unsigned {
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePositionZ = 4,
  kFreezeRotationX = 8,
  kFreezeRotationY = 16,
  kFreezeRotationZ = 32,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

/// The transform shows the pose interpolated between physics steps, and setting it teleports the
/// body with its velocity kept. A kinematic body takes its velocity from how its transform moves,
/// so that it carries and pushes; a leap of several metres counts as a teleport.
class Rigidbody : public Component {
 public:
  float drag = 0;             ///< The share of the velocity lost in a second.
  float angularDrag = 0.05f;  ///< The same for the spin.
  bool useGravity = true;
  unsigned constraints = 0;      ///< `BodyConstraint` flags.
  float maxAngularVelocity = 7;  ///< Radians a second.

  explicit Rigidbody(float kilograms = 1);
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float kilograms);
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  /// In the object's own axes, in metres. Until it is set, the middle of the colliders.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 local);
  Vec3 WorldCenterOfMass() const;

  /// The pose after the last physics step, which is up to one step ahead of the transform's.
  Vec3 Position() const;
  Quat Rotation() const;
  /// Both move the body and its transform at once.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second, about world axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  Vec3 PointVelocity(Vec3 worldPoint) const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  /// In the body's own axes.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::kForce);
  /// Pushes away from `origin`, fading to nothing at `radius`; `lift` lowers the origin by metres.
  void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0,
                         ForceMode mode = ForceMode::kForce);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

  BodyNative& Native() const { return *native_; }

 private:
  friend struct BodyNative;

  float mass_;
  bool kinematic_ = false;
  std::optional<Vec3> centerOfMass_;
  std::unique_ptr<BodyNative> native_;
};

}  // namespace platform
