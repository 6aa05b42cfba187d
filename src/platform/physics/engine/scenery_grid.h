// Scenery filed by where it stands on the ground, so that a ray looks only at what lies under it.
#pragma once

#include <array>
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
    for (ColliderNative* collider : everywhere_) {
      visit(*collider);
    }
    for (const Level& level : levels_) {
      const Span span = level.SpanOf(low, high);
      if (span.Cells() > static_cast<std::int64_t>(level.cells.size())) {
        for (const auto& [key, colliders] : level.cells) {
          std::ranges::for_each(colliders, once);
        }
        continue;
      }
      for (int x = span.lowX; x <= span.highX; ++x) {
        for (int z = span.lowZ; z <= span.highZ; ++z) {
          if (const auto cell = level.cells.find(Key(x, z)); cell != level.cells.end()) {
            std::ranges::for_each(cell->second, once);
          }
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

  /// Square cells of one size, each with the colliders that stand over it.
  struct Level {
    float cellSize;  ///< Metres.
    int mostAcross;  ///< Cells, in either direction, that a collider filed here may span.
    std::unordered_map<std::int64_t, std::vector<ColliderNative*>> cells;

    Span SpanOf(const btVector3& low, const btVector3& high) const;
    bool Holds(const Span& span) const;
  };

  static std::int64_t Key(int x, int z) {
    return std::int64_t{x} << 32 | static_cast<std::uint32_t>(z);
  }

  /// Most colliders are small and go in the first level. The ground, long roads and the world's
  /// walls go in the second, and anything larger still is looked at by every query.
  std::array<Level, 2> levels_{Level{16, 8}, Level{256, 16}};
  std::vector<ColliderNative*> everywhere_;
  std::uint64_t stamp_ = 0;
};

}  // namespace platform
