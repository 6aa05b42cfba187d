#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/engine/physics_world.h"

namespace platform {
namespace {

/// Calls `visit` with the collider if it is on one of the filter's layers.
template <class Visit>
void IfOnLayer(ColliderNative& collider, const QueryFilter& filter, Visit&& visit) {
  if (filter.layerMask == ~0u || (filter.layerMask >> collider.owner.gameObject().layer & 1)) {
    visit(collider);
  }
}

/// Whether the filter lets the body's colliders through. `dynamicBodies` false leaves out those
/// that are not kinematic.
bool Admits(const BodyNative& body, const QueryFilter& filter, bool dynamicBodies) {
  return filter.bodies && (dynamicBodies || !body.Dynamic()) && &body.owner != filter.ignore.Get();
}

/// Calls `visit` with each of the proxy's colliders that the filter lets through.
template <class Visit>
void ForEachCollider(const btBroadphaseProxy& proxy, const QueryFilter& filter, bool dynamicBodies,
                     Visit&& visit) {
  const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
  const BodyNative* body = BodyOf(object);
  if (!body && filter.scenery) {
    IfOnLayer(ColliderOf(object, 0), filter, visit);
  } else if (body && Admits(*body, filter, dynamicBodies)) {
    for (ColliderNative* part : body->parts) {
      IfOnLayer(*part, filter, visit);
    }
  }
}

/// Keeps the nearest hit of one ray.
struct RayQuery {
  btVector3 origin;
  btVector3 direction;
  btVector3 inverse;  ///< Of the direction, along each axis.
  float distance;
  btVector3 normal{0, 1, 0};
  ColliderNative* nearest = nullptr;

  RayQuery(Vec3 from, Vec3 along, float length)
      : origin(ToBullet(from)), direction(ToBullet(along)), distance(length) {
    for (int axis = 0; axis < 3; ++axis) {
      inverse[axis] = along[axis] == 0 ? BT_LARGE_FLOAT : 1 / along[axis];
    }
  }

  /// Whether the ray enters the box no further away than its nearest hit so far.
  bool Crosses(const btDbvtVolume& box) const {
    float enter = 0;
    float leave = distance;
    for (int axis = 0; axis < 3; ++axis) {
      const float toLow = (box.Mins()[axis] - origin[axis]) * inverse[axis];
      const float toHigh = (box.Maxs()[axis] - origin[axis]) * inverse[axis];
      enter = std::max(enter, std::min(toLow, toHigh));
      leave = std::min(leave, std::max(toLow, toHigh));
    }
    return enter <= leave;
  }

  void Cast(ColliderNative& collider) {
    if (collider.geometry->planes.empty()) {
      CastAtShape(collider);
    } else {
      CastAtPlanes(collider);
    }
  }

  void CastAtShape(ColliderNative& collider) {
    if (collider.geometry->shape->isConcave()) {
      CastAtTriangles(collider);
      return;
    }
    const btVector3 end = origin + direction * distance;
    btCollisionWorld::ClosestRayResultCallback result(origin, end);
    // The height field's own walk is not made for rays that point straight down.
    result.m_flags = btTriangleRaycastCallback::kF_DisableHeightfieldAccelerator;
    const btQuaternion upright = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, origin), btTransform(upright, end),
                                    collider.body ? &collider.body->body : &collider.object,
                                    collider.geometry->shape.get(), collider.WorldTransform(),
                                    result);
    if (result.hasHit()) {
      distance *= result.m_closestHitFraction;
      normal = result.m_hitNormalWorld.normalized();
      nearest = &collider;
    }
  }

  /// Tests each triangle under the ray's bounds, as Bullet's own ray test does for a height field.
  /// For a mesh, Bullet walks its tree along the line instead; for the short rays that find the
  /// ground, the bounds find the same triangles with less work.
  void CastAtTriangles(ColliderNative& collider) {
    struct Nearest : btTriangleRaycastCallback {
      using btTriangleRaycastCallback::btTriangleRaycastCallback;
      btVector3 normal;
      btScalar reportHit(const btVector3& hitNormal, btScalar hitFraction, int, int) override {
        normal = hitNormal;
        return hitFraction;
      }
    };
    const btTransform pose = collider.WorldTransform();
    const btTransform toShape = pose.inverse();
    const btVector3 from = toShape * origin;
    const btVector3 to = toShape * (origin + direction * distance);
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    Nearest triangles(from, to, btTriangleRaycastCallback::kF_DisableHeightfieldAccelerator);
    static_cast<const btConcaveShape&>(*collider.geometry->shape)
        .processAllTriangles(&triangles, low, high);
    if (triangles.m_hitFraction < 1) {
      distance *= triangles.m_hitFraction;
      normal = (pose.getBasis() * triangles.normal).normalized();
      nearest = &collider;
    }
  }

  void CastAtPlanes(ColliderNative& collider) {
    const btTransform pose = collider.WorldTransform();
    const Vec3 from = FromBullet(pose.invXform(origin));
    const Vec3 along = FromBullet(direction * pose.getBasis());
    float entry = -1;
    float exit = distance;
    Vec3 face;
    for (const Vec4& plane : collider.geometry->planes) {
      const float outside = glm::dot(Vec3(plane), from) - plane.w;
      const float approach = -glm::dot(Vec3(plane), along);
      if (approach > 0 && outside > entry * approach) {
        entry = outside / approach;
        face = plane;
      } else if (approach < 0) {
        exit = std::min(exit, outside / approach);
      } else if (approach == 0 && outside > 0) {
        return;
      }
    }
    if (entry >= 0 && entry <= exit) {
      distance = entry;
      normal = pose.getBasis() * ToBullet(face);
      nearest = &collider;
    }
  }
};

/// Collects the colliders that one convex shape overlaps.
struct OverlapQuery : btBroadphaseAabbCallback, btTriangleCallback {
  const btCollisionShape& shape;
  btTransform pose;
  const QueryFilter& filter;
  std::vector<Ref<Collider>> found;
  btTransform meshPose = btTransform::getIdentity();
  bool touching = false;

  OverlapQuery(const btCollisionShape& probe, const Pose& at, const QueryFilter& rules)
      : shape(probe), pose(ToBullet(at)), filter(rules) {
    PhysicsWorld& world = SystemOf<PhysicsWorld>();
    world.Flush();
    btVector3 low;
    btVector3 high;
    shape.getAabb(pose, low, high);
    world.Broadphase().aabbTest(low, high, *this);
  }

  bool process(const btBroadphaseProxy* proxy) final {
    ForEachCollider(*proxy, filter, true, [this](ColliderNative& collider) {
      if (Touches(*collider.geometry->shape, collider.WorldTransform())) {
        found.push_back(collider.owner);
      }
    });
    return true;
  }

  bool Touches(const btCollisionShape& other, const btTransform& otherPose) {
    if (other.isConvex()) {
      return ConvexOverlap(shape, pose, other, otherPose);
    }
    meshPose = otherPose;
    touching = false;
    btVector3 low;
    btVector3 high;
    shape.getAabb(meshPose.inverse() * pose, low, high);
    static_cast<const btConcaveShape&>(other).processAllTriangles(this, low, high);
    return touching;
  }

  void processTriangle(btVector3* corners, int, int) final {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(0);
    touching = touching || ConvexOverlap(shape, pose, triangle, meshPose);
  }
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Cast(Vec3 origin, Vec3 direction, float length,
                                             const QueryFilter& filter, bool dynamicBodies) {
  RayQuery ray(origin, direction, length);
  const auto cast = [&ray](ColliderNative& collider) { ray.Cast(collider); };
  // The box that the broad phase holds for each body, as its own ray test would see it.
  for (BodyNative* body : filter.bodies ? std::span(bodies_) : std::span<BodyNative*>()) {
    const auto* proxy = static_cast<const btDbvtProxy*>(body->body.getBroadphaseHandle());
    if (proxy && Admits(*body, filter, dynamicBodies) && ray.Crosses(proxy->leaf->volume)) {
      for (ColliderNative* part : body->parts) {
        IfOnLayer(*part, filter, cast);
      }
    }
  }
  if (filter.scenery) {
    const Vec3 end = origin + direction * length;
    scenery_.ForEachNear(ToBullet(glm::min(origin, end)), ToBullet(glm::max(origin, end)),
                         [&](ColliderNative& collider) {
                           if (ray.Crosses(collider.gridBox)) {
                             IfOnLayer(collider, filter, cast);
                           }
                         });
  }
  if (!ray.nearest) {
    return std::nullopt;
  }
  return RaycastHit{origin + direction * ray.distance, FromBullet(ray.normal), ray.distance,
                    ray.nearest->owner, ray.nearest->owner.Body()};
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           const QueryFilter& filter) {
  PhysicsWorld& world = SystemOf<PhysicsWorld>();
  world.Flush();
  return world.Cast(origin, Normalized(direction), maxDistance, filter, true);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius,
                                                  const QueryFilter& filter) {
  return OverlapQuery(btSphereShape(radius), {center, {}}, filter).found;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 size, Quat rotation,
                                               const QueryFilter& filter) {
  return OverlapQuery(btBoxShape(ToBullet(size / 2.0f)), {center, rotation}, filter).found;
}

}  // namespace platform
