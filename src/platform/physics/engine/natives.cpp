/*
 * Turns the scene's colliders, rigidbodies and joints into Bullet objects and carries poses
 * between the two. A collider's shape is built first, then a body gathers its colliders into one
 * compound centred on its mass, and a joint can be built only once the bodies it ties are in the
 * world. The scene works with object origins and Bullet with centres of mass, so `center` is added
 * or taken away wherever a pose crosses over. During a step, velocities are set here before Bullet
 * moves the bodies.
 */
#include "platform/physics/engine/natives.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/physics.h"

namespace platform {
namespace {

/// A kinematic body that leaps further than this at once was teleported, and pushes nothing.
constexpr float kTeleportDistance = 3;
/// Metres by which a box's ball is widened, well beyond the rounding of its bounds, so that a
/// ball that fits always means bounds that fit.
constexpr float kBallSlack = 0.01f;

// Gives 1 for a free axis and 0 for a frozen one, reading only the lowest three bits: 5 gives (0,
// 1, 0).
Vec3 FreeAxes(unsigned frozenBits) {
  return {frozenBits & 1 ? 0 : 1, frozenBits & 2 ? 0 : 1, frozenBits & 4 ? 0 : 1};
}

}  // namespace

void ColliderNative::EnsureShape(bool mustBeConvex) {
  const Vec3 worldScale = owner.transform().WorldScale();
  // The tolerance grows with the scale, and a change of convexity also forces a rebuild.
  // Rebuilding frees the old shape, so whatever points to it must be given the new one.
  if (geometry && geometry->mustBeConvex == mustBeConvex &&
      glm::distance(scale, worldScale) < 1e-4f * glm::length(scale)) {
    return;
  }
  scale = worldScale;
  geometry = std::make_unique<ColliderShape>();
  geometry->mustBeConvex = mustBeConvex;
  owner.BuildShape(scale, *geometry);
}

btTransform ColliderNative::WorldTransform() const {
  return body ? body->body.getWorldTransform() * onBody : object.getWorldTransform();
}

BodyNative::BodyNative(Rigidbody& rigidbody)
    : owner(rigidbody),
      shape(std::make_unique<btCompoundShape>(false)),
      body(1, nullptr, shape.get(), btVector3(1, 1, 1)) {
  body.setUserPointer(this);
}

void BodyNative::TakePose() {
  moved = false;
  const Pose pose = owner.transform().GetPose();
  SetPose(pose);
  // A kinematic body already in the world keeps `previous`, from which MeasureMotion works out its
  // travel. For the others the jump must not be blended or measured.
  if (Dynamic() || !inWorld) {
    previous = pose;
    body.activate();
  }
}

void BodyNative::Assemble() {
  // Read before `center` changes, since GetPose depends on it. SetPose puts the same pose back at
  // the end, around the new centre.
  const Pose pose = GetPose();
  const btTransform toBody = ToBullet(owner.transform().GetPose()).inverse();
  Vec3 middle;
  for (ColliderNative* part : parts) {
    part->EnsureShape(Dynamic());
    part->onBody = toBody * ToBullet(part->owner.transform().GetPose());
    part->onBody.setOrigin(part->onBody * ToBullet(part->geometry->center));
    // A plain average, whatever the size of the parts: two at x = 0 and x = 4 give 2.
    middle += FromBullet(part->onBody.getOrigin()) / static_cast<float>(parts.size());
  }
  center = owner.centerOfMass_.value_or(middle);

  shape = std::make_unique<btCompoundShape>(false);
  for (ColliderNative* part : parts) {
    part->onBody.getOrigin() -= ToBullet(center);
    // Children go in in the order of `parts`, because ColliderOf uses Bullet's child index to look
    // up the part.
    shape->addChildShape(part->onBody, part->geometry->shape.get());
  }
  body.setCollisionShape(shape.get());

  const float mass = Dynamic() ? owner.Mass() : 0;
  btVector3 inertia(mass, mass, mass);
  if (!parts.empty()) {
    shape->calculateLocalInertia(mass, inertia);
  }
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  // Set after the mass, since Bullet marks a body of mass 0 as static and this replaces that mark.
  // The callback flag is what makes Bullet call AdjustContact for a dynamic body.
  body.setCollisionFlags(Dynamic() ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                                   : btCollisionObject::CF_KINEMATIC_OBJECT);
  // Kinematic bodies and those with wheels never fall asleep. It has to be forced, as Bullet's
  // plain setter won't leave DISABLE_DEACTIVATION.
  body.forceActivationState(Dynamic() && wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  SetPose(pose);
  assembled = true;
}

Pose BodyNative::GetPose() const {
  const btTransform& transform = body.getWorldTransform();
  return {FromBullet(transform * ToBullet(-center)), FromBullet(transform.getRotation())};
}

void BodyNative::SetPose(const Pose& pose) {
  const btTransform transform = ToBullet({pose.position + pose.rotation * center, pose.rotation});
  body.setWorldTransform(transform);
  body.setInterpolationWorldTransform(transform);
  if (Dynamic()) {
    body.updateInertiaTensor();
  }
}

Vec3 BodyNative::LinearFactor() const {
  return FreeAxes(owner.constraints);
}

Vec3 BodyNative::AngularFactor() const {
  // The division shifts the rotation bits down to the lowest three, so the Y and Z bits must
  // directly follow X.
  return FreeAxes(owner.constraints / kFreezeRotationX);
}

// Runs once per substep, before the wheels are solved. It leaves `force` and `torque` alone, so
// they act through all substeps until Step clears them.
void BodyNative::Accelerate(float seconds) {
  Vec3 velocity = FromBullet(body.getLinearVelocity());
  velocity += (force / owner.Mass() + (owner.useGravity ? Physics::kGravity : Vec3())) * seconds;
  // The clamp lets strong drag stop a body but not reverse it: drag 0.5 over 0.01 s keeps 0.995 of
  // the speed.
  velocity *= LinearFactor() * Clamp01(1 - owner.drag * seconds);

  Vec3 spin = FromBullet(body.getAngularVelocity() +
                         body.getInvInertiaTensorWorld() * ToBullet(torque * seconds));
  spin *= AngularFactor() * Clamp01(1 - owner.angularDrag * seconds);
  if (const float rate = glm::length(spin); rate > owner.maxAngularVelocity) {
    spin *= owner.maxAngularVelocity / rate;
  }

  // Bullet needs the factors too, or contacts and joints would push the body along its frozen
  // axes.
  body.setLinearFactor(ToBullet(LinearFactor()));
  body.setAngularFactor(ToBullet(AngularFactor()));
  body.setLinearVelocity(ToBullet(velocity));
  body.setAngularVelocity(ToBullet(spin));
}

bool BodyNative::MeasureMotion(float seconds) {
  const Pose pose = owner.transform().GetPose();
  // `previous` is replaced even when the call returns early, so the next call measures from here.
  const Pose from = std::exchange(previous, pose);
  if (seconds <= 0 || (pose.position == from.position && pose.rotation == from.rotation)) {
    return false;
  }
  if (glm::distance(pose.position, from.position) > kTeleportDistance) {
    Halt();
    return true;
  }
  // The centre of mass travels even when the object only turns about its origin, so its path is
  // measured rather than the origin's.
  const Vec3 travel =
      pose.position + pose.rotation * center - from.position - from.rotation * center;
  const Quat turn = pose.rotation * glm::conjugate(from.rotation);
  // For small turns, twice the vector part is nearly the angle: 0.1 rad gives 0.09996. A negative
  // w stands for the same rotation the long way round, hence the flip.
  const Vec3 radians = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -2.0f : 2.0f);
  body.setLinearVelocity(ToBullet(travel / seconds));
  body.setAngularVelocity(ToBullet(radians / seconds));
  return true;
}

void BodyNative::Halt() {
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
}

// Both shapes must be convex, as they are cast to that below. Only `a` gets the quick test for a
// box.
bool ConvexOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
  // Anything whose bounds lie inside a box overlaps it. A region's zone holds a car for minutes,
  // and this saves the iterative test in every step of them.
  if (a.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btVector3 half = static_cast<const btBoxShape&>(a).getHalfExtentsWithoutMargin();
    // A box lies within the ball through its corners, however it is turned, and so do its
    // bounds: one that sits that deep inside needs no bounds worked out.
    if (b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // Multiplying by the basis from the right applies its transpose, which turns the offset into
      // the box's own axes.
      const btVector3 center = (poseB.getOrigin() - poseA.getOrigin()) * poseA.getBasis();
      const btScalar reach =
          static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin().length() + kBallSlack;
      const btVector3 deepest = center.absolute() + btVector3(reach, reach, reach);
      if (deepest.x() <= half.x() && deepest.y() <= half.y() && deepest.z() <= half.z()) {
        return true;
      }
    }
    btVector3 low;
    btVector3 high;
    b.getAabb(poseA.inverseTimes(poseB), low, high);
    if (low.x() >= -half.x() && low.y() >= -half.y() && low.z() >= -half.z() &&
        high.x() <= half.x() && high.y() <= half.y() && high.z() <= half.z()) {
      return true;
    }
  }
  // The distance is measured between the shapes' cores, inside their margins.
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
  if (btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), poseA,
                                static_cast<const btConvexShape*>(&b), poseB, guess, result)) {
    return result.distance <= a.getMargin() + b.getMargin();
  }
  // Distance also returns false when the solver fails; only cores that penetrate count as
  // overlapping.
  return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

void BuildConstraint(ConfigurableJoint& joint) {
  const Ref<Rigidbody> own = joint.Get<Rigidbody>();
  const Ref<Rigidbody> other = joint.connectedBody;
  // Nothing is lost by leaving early: Step tries again for any joint whose constraint is empty.
  if (!own || !own->Native().inWorld || (other && !other->Native().inWorld)) {
    return;
  }
  const Pose at{own->Position() + own->Rotation() * joint.anchor, own->Rotation()};
  const Pose base = other ? other->Native().GetPose() : Pose{};
  // The anchor is written back to the joint so that both frames meet at the present pose. With the
  // base at x = 2 and the anchor at x = 5, unrotated, it becomes 3.
  if (joint.autoConfigureConnectedAnchor) {
    joint.connectedAnchor = glm::conjugate(base.rotation) * (at.position - base.position);
  }
  // It takes the body's own rotation, so angular limits count from the pose at the time of
  // building.
  const Pose held{base.position + base.rotation * joint.connectedAnchor, at.rotation};

  btRigidBody& ownBody = own->Native().body;
  btRigidBody& otherBody = other ? other->Native().body : btTypedConstraint::getFixedBody();
  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      otherBody, ownBody, otherBody.getWorldTransform().inverse() * ToBullet(held),
      ownBody.getWorldTransform().inverse() * ToBullet(at));
  const auto limit = [&constraint](int axis, JointMotion motion, float range) {
    // Bullet frees an axis whose lower limit is above its upper one.
    const float reach = motion == JointMotion::kFree      ? -1
                        : motion == JointMotion::kLimited ? range
                                                          : 0;
    // A limited range of 0.5 gives -0.5 to 0.5, a locked axis 0 to 0, and a free one 1 to -1.
    constraint->setLimit(axis, -reach, reach);
  };
  for (int axis = 0; axis < 3; ++axis) {
    // Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5, the latter in radians.
    limit(axis, joint.linearMotion[axis], joint.linearLimit);
    limit(axis + 3, joint.angularMotion[axis], joint.angularLimit * kDegToRad);
  }
  joint.Native().constraint = std::move(constraint);
}

}  // namespace platform
