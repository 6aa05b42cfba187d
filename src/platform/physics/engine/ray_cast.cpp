// The nearest solid along each of a few rays.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/engine/physics_world.h"
#include "platform/physics/engine/query_rules.h"

namespace platform {
namespace {

constexpr std::size_t kMostRaysAtOnce = 8;  ///< A tyre asks for four.
/// Metres by which the rays' reach is widened in a shape's space, far beyond the rounding by which
/// each ray's own ends there may differ from it.
constexpr float kReachSlack = 0.05f;
/// Metres by which a box may stand off from the rays' reach and still be tried, far beyond the
/// rounding by which a ray's own test may find it touching.
constexpr float kNearSlack = 0.01f;
/// Metres by which the rays' reach is widened, across and up and down, when scenery that they
/// pass by is asked for a clear box around them: room for a wheel to move in for a few frames.
constexpr float kRoomAcross = 2;
constexpr float kRoomUp = 0.25f;
/// Metres by which a reach must lie inside such a box: far beyond the rounding by which the two
/// may move differently into the shape's space.
constexpr float kRoomSlack = 0.01f;

/// Whether the reach lies inside a box that the scenery has found clear.
bool InClearReach(const ColliderNative& scenery, const btDbvtVolume& reach) {
  if (scenery.clearReaches) {
    for (const btDbvtVolume& clear : *scenery.clearReaches) {
      if (clear.Contain(reach)) {
        return true;
      }
    }
  }
  return false;
}

/// Asks the scenery for a clear box around the reach, for later rays near these. The shape looks
/// under a box as it looks under any: a box inside one it finds clear is clear.
void MakeRoom(ColliderNative& scenery, const btDbvtVolume& reach, const btTransform& toShape,
              const SurveyedShape& survey) {
  const btVector3 room(kRoomAcross, kRoomUp, kRoomAcross);
  btVector3 low;
  btVector3 high;
  btTransformAabb(reach.Mins() - room, reach.Maxs() + room, kReachSlack, toShape, low, high);
  if (!survey.ClearUnder(low, high)) {
    return;
  }
  if (!scenery.clearReaches) {
    const btDbvtVolume none = btDbvtVolume::FromMM(btVector3(1, 1, 1), btVector3(-1, -1, -1));
    scenery.clearReaches =
        std::make_unique<std::array<btDbvtVolume, ColliderNative::kClearReaches>>();
    scenery.clearReaches->fill(none);
  }
  const btVector3 slack(kRoomSlack, kRoomSlack, kRoomSlack);
  (*scenery.clearReaches)[scenery.nextClearReach] =
      btDbvtVolume::FromMM(reach.Mins() - room + slack, reach.Maxs() + room - slack);
  scenery.nextClearReach = (scenery.nextClearReach + 1) % scenery.clearReaches->size();
}

/// The nearest hit of a ray on the triangles of one mesh or height field.
struct TriangleHit : btTriangleRaycastCallback {
  // The height field's own walk is not made for rays that point straight down.
  TriangleHit() : btTriangleRaycastCallback({}, {}, kF_DisableHeightfieldAccelerator) {}

  btScalar reportHit(const btVector3& hitNormal, btScalar hitFraction, int, int) override {
    normal = hitNormal;
    return hitFraction;
  }

  btVector3 normal;
};

/// Keeps the nearest hit of one ray.
struct RayQuery {
  btVector3 origin;
  btVector3 direction;
  btVector3 inverse;  ///< Of the direction, along each axis.
  float distance = 0;
  btVector3 normal{0, 1, 0};
  ColliderNative* nearest = nullptr;
  // On the triangles of the shape at hand, in that shape's space.
  TriangleHit triangles;
  btVector3 low;
  btVector3 high;

  void Aim(Vec3 from, Vec3 along, float length) {
    nearest = nullptr;
    origin = ToBullet(from);
    direction = ToBullet(along);
    distance = length;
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

  /// At a convex shape.
  void Cast(ColliderNative& collider) {
    if (collider.geometry->planes.empty()) {
      CastAtShape(collider);
    } else {
      CastAtPlanes(collider);
    }
  }

  void CastAtShape(ColliderNative& collider) {
    const btVector3 end = origin + direction * distance;
    btCollisionWorld::ClosestRayResultCallback result(origin, end);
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

  /// Readies the ray for the triangles of a shape.
  void AimAtTriangles(const btTransform& toShape) {
    triangles.m_from = toShape * origin;
    triangles.m_to = toShape * (origin + direction * distance);
    triangles.m_hitFraction = 1;
    low = triangles.m_from;
    high = triangles.m_from;
    low.setMin(triangles.m_to);
    high.setMax(triangles.m_to);
  }

  void TakeTriangleHit(ColliderNative& collider, const btTransform& pose) {
    if (triangles.m_hitFraction < 1) {
      distance *= triangles.m_hitFraction;
      normal = (pose.getBasis() * triangles.normal).normalized();
      nearest = &collider;
    }
  }
};

/// Hands each triangle under their bounds to every ray. Bullet's own ray test does this for a
/// height field. For a mesh, it walks the mesh's tree along the line instead; for short rays
/// that find the ground, the bounds find the same triangles with less work, and the rays from
/// one tyre share the walk.
struct TriangleFan : btTriangleCallback {
  std::array<RayQuery*, kMostRaysAtOnce> rays{};
  std::size_t count = 0;

  void processTriangle(btVector3* corners, int part, int index) override {
    for (std::size_t i = 0; i < count; ++i) {
      rays[i]->triangles.processTriangle(corners, part, index);
    }
  }

  /// At the collider, for each ray that crosses the box. All the rays lie within `reach`.
  void Cast(ColliderNative& collider, const btDbvtVolume& box, std::span<RayQuery> all,
            const btDbvtVolume& reach) {
    // Scenery stands where it was placed, so a box that it found clear stays clear.
    const bool scenery = !collider.body;
    if (scenery && InClearReach(collider, reach)) {
      return;
    }
    const btTransform pose = collider.WorldTransform();
    const btTransform toShape = pose.inverse();
    // Where the shape can tell that the rays' reach holds none of its triangles, no ray need be
    // brought into its space.
    if (const SurveyedShape* survey = collider.geometry->survey) {
      btVector3 low;
      btVector3 high;
      btTransformAabb(reach.Mins(), reach.Maxs(), kReachSlack, toShape, low, high);
      if (survey->ClearUnder(low, high)) {
        if (scenery) {
          MakeRoom(collider, reach, toShape, *survey);
        }
        return;
      }
    }
    count = 0;
    btVector3 low;
    btVector3 high;
    for (RayQuery& ray : all) {
      if (!ray.Crosses(box)) {
        continue;
      }
      ray.AimAtTriangles(toShape);
      low = count == 0 ? ray.low : low;
      high = count == 0 ? ray.high : high;
      low.setMin(ray.low);
      high.setMax(ray.high);
      rays[count++] = &ray;
    }
    if (count == 0) {
      return;
    }
    static_cast<const btConcaveShape&>(*collider.geometry->shape)
        .processAllTriangles(this, low, high);
    for (std::size_t i = 0; i < count; ++i) {
      rays[i]->TakeTriangleHit(collider, pose);
    }
  }
};

}  // namespace

void PhysicsWorld::CastEach(std::span<const Vec3> origins, Vec3 direction,
                            std::span<const float> lengths, const QueryFilter& filter,
                            bool dynamicBodies, std::span<std::optional<RaycastHit>> hits) {
  // Kept from one cast to the next: every ray is aimed afresh, and the triangles' own part of it
  // before each shape.
  static std::array<RayQuery, kMostRaysAtOnce> queries;
  for (std::size_t first = 0; first < origins.size(); first += kMostRaysAtOnce) {
    const std::span<RayQuery> rays(queries.data(),
                                   std::min(origins.size() - first, kMostRaysAtOnce));
    Vec3 low = origins[first];
    Vec3 high = origins[first];
    for (std::size_t i = 0; i < rays.size(); ++i) {
      const Vec3 from = origins[first + i];
      const float length = lengths[lengths.size() == 1 ? 0 : first + i];
      rays[i].Aim(from, direction, length);
      low = glm::min(low, glm::min(from, from + direction * length));
      high = glm::max(high, glm::max(from, from + direction * length));
    }

    TriangleFan fan;
    const btDbvtVolume reach = btDbvtVolume::FromMM(ToBullet(low), ToBullet(high));
    btDbvtVolume near = reach;
    near.Expand(btVector3(kNearSlack, kNearSlack, kNearSlack));
    // A ray that is not a number anywhere is left to each box's own test.
    const bool nearKnown = near.Mins().x() <= near.Maxs().x() &&
                           near.Mins().y() <= near.Maxs().y() && near.Mins().z() <= near.Maxs().z();
    // A box's test is cheaper than a shape's, so every ray tries every collider's box first, and
    // before that, the box must come near all the rays together.
    const auto cast = [&](ColliderNative& collider, const btDbvtVolume& box) {
      if ((nearKnown && !Intersect(box, near)) || !OnLayer(collider, filter)) {
        return;
      }
      if (collider.geometry->shape->isConcave()) {
        fan.Cast(collider, box, rays, reach);
        return;
      }
      for (RayQuery& ray : rays) {
        if (ray.Crosses(box)) {
          ray.Cast(collider);
        }
      }
    };
    for (BodyNative* body : filter.bodies ? std::span(bodies_) : std::span<BodyNative*>()) {
      // The box that the broad phase holds for the body, as its own ray test would see it.
      const auto* proxy = static_cast<const btDbvtProxy*>(body->body.getBroadphaseHandle());
      if (proxy && Admits(*body, filter, dynamicBodies)) {
        for (ColliderNative* part : body->parts) {
          cast(*part, proxy->leaf->volume);
        }
      }
    }
    if (filter.scenery) {
      scenery_.ForEachNear(ToBullet(low), ToBullet(high),
                           [&](ColliderNative& collider) { cast(collider, collider.gridBox); });
    }

    for (std::size_t i = 0; i < rays.size(); ++i) {
      const RayQuery& ray = rays[i];
      hits[first + i] =
          ray.nearest ? std::optional(RaycastHit{origins[first + i] + direction * ray.distance,
                                                 FromBullet(ray.normal), ray.distance,
                                                 ray.nearest->owner, ray.nearest->owner.Body()})
                      : std::nullopt;
    }
  }
}

std::optional<RaycastHit> PhysicsWorld::Cast(Vec3 origin, Vec3 direction, float length,
                                             const QueryFilter& filter, bool dynamicBodies) {
  std::optional<RaycastHit> hit;
  CastEach({&origin, 1}, direction, {&length, 1}, filter, dynamicBodies, {&hit, 1});
  return hit;
}

}  // namespace platform
