/*
 * Puts a body's properties, motion and forces in front of its Bullet counterpart. Velocity changes
 * reach Bullet at once, while lasting forces and torques add up in the native body for the physics
 * step. Changes of mass, centre or kind only clear `assembled`, which leaves the rebuilding for
 * later. Poses are read from Bullet after a `Sync`, but set through the transform, whose change
 * comes back to `OnTransformChanged`.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/engine/physics_world.h"

namespace platform {
namespace {

bool IgnoresMass(ForceMode mode) {
  return mode == ForceMode::kAcceleration || mode == ForceMode::kVelocityChange;
}

bool AtOnce(ForceMode mode) {
  return mode == ForceMode::kImpulse || mode == ForceMode::kVelocityChange;
}

}  // namespace

Rigidbody::Rigidbody(float kilograms)
    : mass_(kilograms), native_(std::make_unique<BodyNative>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float kilograms) {
  mass_ = kilograms;
  native_->assembled = false;
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Setting the same value again must not halt the body.
  if (std::exchange(kinematic_, kinematic) != kinematic) {
    native_->Halt();
    native_->assembled = false;
    native_->moved = true;
  }
}

Vec3 Rigidbody::CenterOfMass() const {
  return centerOfMass_.value_or(native_->center);
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
  if (std::exchange(centerOfMass_, local) != local) {
    native_->assembled = false;
  }
}

Vec3 Rigidbody::WorldCenterOfMass() const {
  return Position() + Rotation() * CenterOfMass();
}

Vec3 Rigidbody::Position() const {
  native_->Sync();
  // Bullet's transform sits at the centre of mass, so this steps back to the object's origin. An
  // unturned body at height 1 with its centre at 0.5 gives 0.5.
  return FromBullet(native_->body.getWorldTransform() * ToBullet(-native_->center));
}

Quat Rigidbody::Rotation() const {
  native_->Sync();
  return FromBullet(native_->body.getOrientation());
}

void Rigidbody::MovePosition(Vec3 position) {
  transform().SetPose(position, Rotation());
}

void Rigidbody::MoveRotation(Quat rotation) {
  transform().SetPose(Position(), rotation);
}

Vec3 Rigidbody::Velocity() const {
  return FromBullet(native_->body.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  native_->body.setLinearVelocity(ToBullet(velocity));
  // Bullet does not move a sleeping body, so a new velocity must also wake it.
  native_->body.activate();
}

Vec3 Rigidbody::AngularVelocity() const {
  return FromBullet(native_->body.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  native_->body.setAngularVelocity(ToBullet(velocity));
  native_->body.activate();
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
  // A spin of 2 about y adds 6 m/s along -z at a point 3 m along x from the centre.
  return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic_) {
    return;
  }
  // For a velocity change the mass cancels out: 3 on a body of 2 kg becomes 6, then 3 m/s again.
  const Vec3 newtons = IgnoresMass(mode) ? force * mass_ : force;
  if (AtOnce(mode)) {
    SetVelocity(Velocity() + newtons / mass_);
  } else {
    native_->force += newtons;
    native_->body.activate();
  }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (kinematic_) {
    return;
  }
  if (!native_->assembled) {
    SystemOf<PhysicsWorld>().Flush();  // How it turns depends on its colliders.
  }
  const btMatrix3x3& inverseInertia = native_->body.getInvInertiaTensorWorld();
  if (AtOnce(mode)) {
    const Vec3 change = IgnoresMass(mode) ? torque : FromBullet(inverseInertia * ToBullet(torque));
    SetAngularVelocity(AngularVelocity() + change);
  } else {
    native_->torque +=
        IgnoresMass(mode) ? FromBullet(inverseInertia.inverse() * ToBullet(torque)) : torque;
    native_->body.activate();
  }
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
  AddForce(Rotation() * force, mode);
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
  AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  AddForce(force, mode);
  const Vec3 newtons = IgnoresMass(mode) ? force * mass_ : force;
  // The mass is already in `newtons`, so the torque must go in a mode that heeds inertia. A
  // velocity change of 1 on 2 kg, 3 m off the centre, is an impulse of 2 with a turning impulse of
  // 6.
  AddTorque(glm::cross(worldPoint - WorldCenterOfMass(), newtons),
            AtOnce(mode) ? ForceMode::kImpulse : ForceMode::kForce);
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float lift,
                                  ForceMode mode) {
  const Vec3 away = WorldCenterOfMass() - origin;
  // At 2 m of a radius of 8 the strength is 0.75. Without a radius nothing fades. `lift` tilts the
  // push but leaves the distance alone.
  const float strength = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
  AddForce(Normalized(away + kUp * lift) * force * strength, mode);
}

void Rigidbody::Awake() {
  transform().Watch(this);
}

void Rigidbody::OnEnable() {
  SystemOf<PhysicsWorld>().Add(*native_);
}

void Rigidbody::OnDisable() {
  SystemOf<PhysicsWorld>().Remove(*native_);
}

void Rigidbody::OnTransformChanged() {
  // The physics also writes its poses to the transform, and taking those for moves would teleport
  // the body to where it is merely shown. A kinematic body follows its transform, so each change
  // counts.
  if (kinematic_ || !SystemOf<PhysicsWorld>().ShowingPoses()) {
    native_->moved = true;
  }
}

}  // namespace platform
