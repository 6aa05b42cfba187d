#include "platform/physics/engine/mesh_shape.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Units by which the box is widened on every side, once it is in the tree's units: two more than
/// Bullet's own rounding moves it, so that the two need not agree to the last bit.
constexpr float kSlack = 4;
constexpr int kMostUnits = 0xffff;
/// Patches are at least this many metres wide, so that a car's box lies over only a few, and
/// at most this many to a side, so that a city's roads take a small share of memory.
constexpr float kLeastPatch = 2;
constexpr int kLeastShift = 8;
constexpr int kUnitBits = 16;

/// The power of two of units, of which each is `unit` metres long, that makes a patch's side.
int PatchShift(float unit) {
  int shift = kLeastShift;
  while (shift < kUnitBits && static_cast<float>(1 << shift) * unit < kLeastPatch) {
    ++shift;
  }
  return shift;
}

}  // namespace

MeshShape::MeshShape(btStridingMeshInterface* triangles) : btBvhTriangleMeshShape(triangles, true) {
  Survey();
}

void MeshShape::setLocalScaling(const btVector3& scaling) {
  btBvhTriangleMeshShape::setLocalScaling(scaling);  // Builds the tree again.
  Survey();
}

void MeshShape::Survey() {
  tree_ = getOptimizedBvh();
  patches_.clear();
  if (!tree_ || !tree_->isQuantized()) {
    return;  // Every box is handed on.
  }
  // The tree's units run from its lowest corner, and its whole span is close to 0xffff of them.
  const unsigned short least[3] = {0, 0, 0};
  const unsigned short most[3] = {kMostUnits, kMostUnits, kMostUnits};
  origin_ = tree_->unQuantize(least);
  const btVector3 span = tree_->unQuantize(most) - origin_;
  for (int axis = 0; axis < 3; ++axis) {
    if (!(span[axis] > 0) || !std::isfinite(span[axis])) {
      return;  // A tree squashed flat leaves every box to Bullet.
    }
  }
  unitsPerMetre_ = btVector3(kMostUnits, kMostUnits, kMostUnits) / span;
  shiftX_ = PatchShift(1 / unitsPerMetre_.x());
  shiftZ_ = PatchShift(1 / unitsPerMetre_.z());
  patchesAcross_ = (kMostUnits >> shiftX_) + 1;
  patches_.assign(static_cast<std::size_t>(patchesAcross_) * ((kMostUnits >> shiftZ_) + 1),
                  Reach{});
  // The array may hold unused nodes beyond the tree, which can only make the reach wider.
  const QuantizedNodeArray& nodes = tree_->getQuantizedNodeArray();
  for (int i = 0; i < nodes.size(); ++i) {
    const btQuantizedBvhNode& node = nodes[i];
    if (!node.isLeafNode()) {
      continue;
    }
    for (int z = node.m_quantizedAabbMin[2] >> shiftZ_; z <= node.m_quantizedAabbMax[2] >> shiftZ_;
         ++z) {
      for (int x = node.m_quantizedAabbMin[0] >> shiftX_;
           x <= node.m_quantizedAabbMax[0] >> shiftX_; ++x) {
        Reach& patch = patches_[static_cast<std::size_t>(z) * patchesAcross_ + x];
        patch.low = std::min(patch.low, node.m_quantizedAabbMin[1]);
        patch.high = std::max(patch.high, node.m_quantizedAabbMax[1]);
      }
    }
  }
}

bool MeshShape::ClearUnder(const btVector3& low, const btVector3& high) const {
  // A box that is not a number, or is turned inside out, is left to Bullet.
  if (patches_.empty() || !(low.x() <= high.x() && low.y() <= high.y() && low.z() <= high.z())) {
    return false;
  }
  // Bullet cuts the box's ends down to whole units, and then moves them out by up to two.
  const auto unit = [this](const btVector3& at, int axis, float beyond) {
    const float units = (at[axis] - origin_[axis]) * unitsPerMetre_[axis] + beyond;
    return static_cast<int>(std::clamp(units, 0.0f, static_cast<float>(kMostUnits)));
  };
  const int bottom = unit(low, 1, -kSlack);
  const int top = unit(high, 1, kSlack);
  const int lastZ = unit(high, 2, kSlack) >> shiftZ_;
  const int lastX = unit(high, 0, kSlack) >> shiftX_;
  for (int z = unit(low, 2, -kSlack) >> shiftZ_; z <= lastZ; ++z) {
    for (int x = unit(low, 0, -kSlack) >> shiftX_; x <= lastX; ++x) {
      const Reach& patch = patches_[static_cast<std::size_t>(z) * patchesAcross_ + x];
      if (patch.low <= top && patch.high >= bottom) {
        return false;
      }
    }
  }
  return true;
}

void MeshShape::processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                                    const btVector3& high) const {
  if (!ClearUnder(low, high)) {
    btBvhTriangleMeshShape::processAllTriangles(callback, low, high);
  }
}

}  // namespace platform
