#include "platform/physics/engine/scenery_grid.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kCellSize = 16;  ///< Metres; a city block holds a few cells.
/// Cells across, in either direction, beyond which a collider is looked at by every query: the
/// ground, the long roads and the world's walls.
constexpr int kMostCellsAcross = 8;
/// Metres from the world's middle beyond which boxes are cut, so that cell numbers stay small.
constexpr float kFarthest = 1e6f;

int CellOf(float metres) {
  return static_cast<int>(std::floor(std::clamp(metres, -kFarthest, kFarthest) / kCellSize));
}

}  // namespace

SceneryGrid::Span SceneryGrid::SpanOf(const btVector3& low, const btVector3& high) {
  return {CellOf(low.x()), CellOf(low.z()), CellOf(high.x()), CellOf(high.z())};
}

bool SceneryGrid::Large(const Span& span) {
  return span.highX - span.lowX >= kMostCellsAcross || span.highZ - span.lowZ >= kMostCellsAcross;
}

void SceneryGrid::Add(ColliderNative& collider, const btVector3& low, const btVector3& high) {
  Remove(collider);
  collider.gridBox = btDbvtVolume::FromMM(low, high);
  collider.inGrid = true;
  const Span span = SpanOf(low, high);
  if (Large(span)) {
    large_.push_back(&collider);
    return;
  }
  for (int x = span.lowX; x <= span.highX; ++x) {
    for (int z = span.lowZ; z <= span.highZ; ++z) {
      cells_[Key(x, z)].push_back(&collider);
    }
  }
}

void SceneryGrid::Remove(ColliderNative& collider) {
  if (!std::exchange(collider.inGrid, false)) {
    return;
  }
  const Span span = SpanOf(collider.gridBox.Mins(), collider.gridBox.Maxs());
  if (Large(span)) {
    std::erase(large_, &collider);
    return;
  }
  for (int x = span.lowX; x <= span.highX; ++x) {
    for (int z = span.lowZ; z <= span.highZ; ++z) {
      const auto cell = cells_.find(Key(x, z));
      std::erase(cell->second, &collider);
      if (cell->second.empty()) {
        cells_.erase(cell);
      }
    }
  }
}

}  // namespace platform
