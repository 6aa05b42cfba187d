#include "platform/physics/engine/scenery_grid.h"

#include <cmath>

namespace platform {
namespace {

/// Metres from the world's middle beyond which boxes are cut, so that cell numbers stay small.
constexpr float kFarthest = 1e6f;
constexpr int kEverywhere = -1;  ///< The level of a collider that is in none.

}  // namespace

SceneryGrid::Span SceneryGrid::Level::SpanOf(const btVector3& low, const btVector3& high) const {
  const auto cell = [this](float metres) {
    // A box that is not a number anywhere has no place, and must not make a cell number of one.
    const float kept = std::isnan(metres) ? 0 : std::clamp(metres, -kFarthest, kFarthest);
    return static_cast<int>(std::floor(kept / cellSize));
  };
  return {cell(low.x()), cell(low.z()), cell(high.x()), cell(high.z())};
}

bool SceneryGrid::Level::Holds(const Span& span) const {
  return span.highX - span.lowX < mostAcross && span.highZ - span.lowZ < mostAcross;
}

void SceneryGrid::Add(ColliderNative& collider, const btVector3& low, const btVector3& high) {
  Remove(collider);
  collider.gridBox = btDbvtVolume::FromMM(low, high);
  collider.inGrid = true;
  collider.gridLevel = kEverywhere;
  for (int index = 0; index < std::ssize(levels_); ++index) {
    Level& level = levels_[index];
    const Span span = level.SpanOf(low, high);
    if (!level.Holds(span)) {
      continue;
    }
    collider.gridLevel = index;
    for (int x = span.lowX; x <= span.highX; ++x) {
      for (int z = span.lowZ; z <= span.highZ; ++z) {
        level.cells[Key(x, z)].push_back(&collider);
      }
    }
    return;
  }
  everywhere_.push_back(&collider);
}

void SceneryGrid::Remove(ColliderNative& collider) {
  if (!std::exchange(collider.inGrid, false)) {
    return;
  }
  if (collider.gridLevel == kEverywhere) {
    std::erase(everywhere_, &collider);
    return;
  }
  Level& level = levels_[collider.gridLevel];
  const Span span = level.SpanOf(collider.gridBox.Mins(), collider.gridBox.Maxs());
  for (int x = span.lowX; x <= span.highX; ++x) {
    for (int z = span.lowZ; z <= span.highZ; ++z) {
      const auto cell = level.cells.find(Key(x, z));
      std::erase(cell->second, &collider);
      if (cell->second.empty()) {
        level.cells.erase(cell);
      }
    }
  }
}

}  // namespace platform
