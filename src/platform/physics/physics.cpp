/*
 * Answers ray and overlap questions about the physics world, which each of them flushes before it
 * looks. Rays go straight to the world's own casts. An overlap takes two stages: the broadphase
 * hands over the objects whose boxes meet the probe's box, then each collider that the filter
 * admits gets an exact shape test, triangle by triangle for a mesh. The whole overlap runs in the
 * query's constructor, and the caller takes only the list.
 */
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/engine/physics_world.h"
#include "platform/physics/engine/query_rules.h"

namespace platform {
namespace {

/// Calls `visit` with each of the proxy's colliders that the filter lets through.
template <class Visit>
void ForEachCollider(const btBroadphaseProxy& proxy, const QueryFilter& filter, bool dynamicBodies,
                     Visit&& visit) {
  const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
  const BodyNative* body = BodyOf(object);
  // Without a body the object is scenery, asked about through its collider 0. A body is first
  // admitted or refused as a whole, then its parts are picked by layer.
  if (!body && filter.scenery) {
    if (OnLayer(ColliderOf(object, 0), filter)) {
      visit(ColliderOf(object, 0));
    }
  } else if (body && Admits(*body, filter, dynamicBodies)) {
    for (ColliderNative* part : body->parts) {
      if (OnLayer(*part, filter)) {
        visit(*part);
      }
    }
  }
}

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
    // Triangles come in the mesh's own axes, so the probe's box must go there too: with an
    // unturned mesh at x = 10 and the probe at x = 12, it lies about x = 2. One query can meet
    // several meshes, so `touching` starts afresh for each.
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
    // Bullet's default margin would fatten the triangle and report touches a little way off it.
    triangle.setMargin(0);
    touching = touching || ConvexOverlap(shape, pose, triangle, meshPose);
  }
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           const QueryFilter& filter) {
  PhysicsWorld& world = SystemOf<PhysicsWorld>();
  world.Flush();
  return world.Cast(origin, Normalized(direction), maxDistance, filter, true);
}

void Physics::RaycastEach(std::span<const Vec3> origins, Vec3 direction, float maxDistance,
                          std::span<std::optional<RaycastHit>> hits, const QueryFilter& filter) {
  PhysicsWorld& world = SystemOf<PhysicsWorld>();
  world.Flush();
  world.CastEach(origins, Normalized(direction), {&maxDistance, 1}, filter, true, hits);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius,
                                                  const QueryFilter& filter) {
  return OverlapQuery(btSphereShape(radius), {center, {}}, filter).found;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 size, Quat rotation,
                                               const QueryFilter& filter) {
  // Bullet takes half extents: a size of (2, 4, 6) becomes (1, 2, 3).
  return OverlapQuery(btBoxShape(ToBullet(size / 2.0f)), {center, rotation}, filter).found;
}

}  // namespace platform
