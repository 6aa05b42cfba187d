// Scenery filed by where it stands on the ground, so that a ray looks only at what lies under it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/engine/natives.h"

namespace platform {

class SceneryGrid {
 public:
  /// The collider stands in the box until it is removed.
  void Add(ColliderNative& collider, const btVector3& low, const btVector3& high);
  void Remove(ColliderNative& collider);

  /// Calls `visit` once with each collider whose box may overlap the given one.
  template <class Visit>
  void ForEachNear(const btVector3& low, const btVector3& high, Visit&& visit) {
    ++stamp_;
    const auto once = [&](ColliderNative* collider) {
      if (std::exchange(collider->gridStamp, stamp_) != stamp_) {
        visit(*collider);
      }
    };
    for (ColliderNative* collider : large_) {
      once(collider);
    }
    const Span span = SpanOf(low, high);
    if (span.Cells() > static_cast<std::int64_t>(cells_.size())) {
      for (const auto& [key, colliders] : cells_) {
        std::ranges::for_each(colliders, once);
      }
      return;
    }
    for (int x = span.lowX; x <= span.highX; ++x) {
      for (int z = span.lowZ; z <= span.highZ; ++z) {
        if (const auto cell = cells_.find(Key(x, z)); cell != cells_.end()) {
          std::ranges::for_each(cell->second, once);
        }
      }
    }
  }

 private:
  /// The cells that a box lies over, both ends included.
  struct Span {
    int lowX;
    int lowZ;
    int highX;
    int highZ;
    std::int64_t Cells() const {
      return std::int64_t{highX - lowX + 1} * std::int64_t{highZ - lowZ + 1};
    }
  };

  static Span SpanOf(const btVector3& low, const btVector3& high);
  static bool Large(const Span& span);
  static std::int64_t Key(int x, int z) {
    return std::int64_t{x} << 32 | static_cast<std::uint32_t>(z);
  }

  std::unordered_map<std::int64_t, std::vector<ColliderNative*>> cells_;
  std::vector<ColliderNative*> large_;  ///< Over too many cells to be filed in each.
  std::uint64_t stamp_ = 0;
};

}  // namespace platform
