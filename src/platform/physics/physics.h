// Gravity, and questions about what is where.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace platform {

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  ///< Empty for scenery.
};

/// Which solid colliders a query sees. Queries never see triggers.
struct QueryFilter {
  unsigned layerMask = ~0u;  ///< One bit for each `GameObject::layer`.
  Ref<Rigidbody> ignore;
  bool scenery = true;
  bool bodies = true;
};

struct Physics {
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// The nearest hit. A ray that starts inside a box or a hull does not hit it.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           const QueryFilter& filter = {});
  /// The nearest hit of each ray, from points near one another, into the same number of `hits`.
  /// One look at what lies around serves them all.
  static void RaycastEach(std::span<const Vec3> origins, Vec3 direction, float maxDistance,
                          std::span<std::optional<RaycastHit>> hits,
                          const QueryFilter& filter = {});
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                  const QueryFilter& filter = {});
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation = {},
                                               const QueryFilter& filter = {});
};

}  // namespace platform
