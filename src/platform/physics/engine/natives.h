// Bullet's side of colliders, bodies and joints. Only the physics folder's sources include this.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/engine/surveyed_shape.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace platform {

class WheelCollider;

inline btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
  const Quat q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

struct ColliderShape {
  bool mustBeConvex = false;  ///< Set by whoever asks for the shape.
  Vec3 center;                ///< Of `shape`, from the collider's object.
  /// The faces of a box or a hull, as outward normal and distance. Rays use these, because
  /// Bullet's iterative cast is out by centimetres on large shapes, which would shake a car.
  std::vector<Vec4> planes;
  // What a triangle mesh reads from.
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btCollisionShape> shape;
  const SurveyedShape* survey = nullptr;  ///< The same shape, if it can tell that a box is clear.
};

struct ColliderNative {
  explicit ColliderNative(Collider& collider) : owner(collider) {}

  /// Builds the shape unless it is already there at the object's present scale.
  void EnsureShape(bool mustBeConvex);
  btTransform WorldTransform() const;

  Collider& owner;
  std::unique_ptr<ColliderShape> geometry;
  Vec3 scale;
  bool queued = false;  ///< It waits to be placed.

  btCollisionObject object;  ///< Holds the pose of scenery and triggers.
  btDbvtNode* triggerLeaf = nullptr;
  btDbvtVolume gridBox;  ///< Where scenery stands, for ray casts.
  bool inGrid = false;
  int gridLevel = 0;            ///< Which of the grid's levels it is filed in.
  std::uint64_t gridStamp = 0;  ///< The last query of the grid that has looked at it.
  /// Boxes of the world in which this scenery, a mesh or the ground, has no triangles, found for
  /// rays that passed it by. They are let go whenever it is placed anew.
  static constexpr std::size_t kClearReaches = 4;  ///< As many as a car has tyres.
  std::unique_ptr<std::array<btDbvtVolume, kClearReaches>> clearReaches;
  std::size_t nextClearReach = 0;  ///< The one to be replaced next.
  BodyNative* body = nullptr;
  btTransform onBody;  ///< From the body's centre of mass.
};

struct BodyNative {
  /// A box of the world, around the body, in which one mesh or the ground has no triangles. It
  /// holds for as long as that scenery stands, which the broad phase's id of it tells.
  struct ClearSpace {
    int scenery = 0;  ///< No broad-phase proxy has the id 0.
    btVector3 low;
    btVector3 high;
  };
  static constexpr std::size_t kClearSpaces = 8;  ///< More than a car has scenery pairs.

  explicit BodyNative(Rigidbody& rigidbody);

  /// Takes over the transform's pose if someone else has set that. Inline, since nearly every
  /// body is looked at before every query and nearly none has been moved.
  void Sync() {
    if (moved || !inWorld) {
      TakePose();
    }
  }
  /// Puts the colliders together into one shape, and works out how that shape turns.
  void Assemble();
  Pose GetPose() const;
  void SetPose(const Pose& pose);
  bool Dynamic() const { return !owner.IsKinematic(); }
  Vec3 LinearFactor() const;
  Vec3 AngularFactor() const;
  /// Gravity, forces, drag and constraints, over part of a step.
  void Accelerate(float seconds);
  /// Gives a kinematic body the velocity of its motion since the last call. False if it was still.
  bool MeasureMotion(float seconds);
  void Halt();

  Rigidbody& owner;
  std::unique_ptr<btCompoundShape> shape;
  btRigidBody body;
  std::vector<ColliderNative*> parts;
  std::vector<WheelCollider*> wheels;
  Vec3 center;  ///< Of mass.

  bool inWorld = false;
  bool moved = true;  ///< The transform was set from outside.
  bool assembled = false;
  bool shownAsleep = false;   ///< The transform already has the pose in which it fell asleep.
  bool movedInSteps = false;  ///< A kinematic body that is moved once a step, not once a frame.
  Pose previous;              ///< Before the last step, or when its motion was last measured.
  Vec3 force;
  Vec3 torque;
  Vec3 approachVelocity;  ///< Before the latest contacts were resolved.
  std::array<ClearSpace, kClearSpaces> clearSpaces;
  std::size_t nextClearSpace = 0;  ///< The one to be replaced next.

 private:
  void TakePose();
};

struct JointNative {
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

/// The body behind a collision object; null for scenery.
inline BodyNative* BodyOf(const btCollisionObject& object) {
  return btRigidBody::upcast(&object) ? static_cast<BodyNative*>(object.getUserPointer()) : nullptr;
}

/// The collider behind a collision object, or behind that child of a body's shape.
inline ColliderNative& ColliderOf(const btCollisionObject& object, int child) {
  const BodyNative* body = BodyOf(object);
  if (!body) {
    return *static_cast<ColliderNative*>(object.getUserPointer());
  }
  return *body->parts[child >= 0 && child < std::ssize(body->parts) ? child : 0];
}

/// Whether two convex shapes really overlap.
bool ConvexOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB);

/// Makes the joint's constraint; it stays empty while either body is missing from the world.
void BuildConstraint(ConfigurableJoint& joint);

}  // namespace platform
