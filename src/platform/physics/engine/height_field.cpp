#include "platform/physics/engine/height_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int kUpAxis = 1;
/// Cells looked at beyond the box's own on each side. Bullet rounds the box's ends to the nearest
/// corner and then widens its walk by one cell, so one more is plenty.
constexpr float kExtraCells = 2;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

HeightField::HeightField(int columns, int rows, const float* heights, float low, float high)
    : btHeightfieldTerrainShape(columns, rows, heights, low, high, kUpAxis, false) {}

void HeightField::setLocalScaling(const btVector3& scaling) {
  btHeightfieldTerrainShape::setLocalScaling(scaling);
  MeasureBlocks();
}

void HeightField::MeasureBlocks() {
  blocks_.clear();
  inverseScale_ = btVector3(1, 1, 1) / m_localScaling;
  for (int axis = 0; axis < 3; ++axis) {
    if (!std::isfinite(inverseScale_[axis]) || inverseScale_[axis] == 0) {
      return;  // A field squashed flat or stretched without end is left to Bullet.
    }
  }
  const int cellColumns = m_heightStickWidth - 1;
  const int cellRows = m_heightStickLength - 1;
  blockColumns_ = (cellColumns + kBlockCells - 1) / kBlockCells;
  const int blockRows = (cellRows + kBlockCells - 1) / kBlockCells;
  blocks_.assign(static_cast<std::size_t>(blockColumns_) * blockRows, Range(kInfinity, -kInfinity));
  for (int row = 0; row < blockRows; ++row) {
    for (int column = 0; column < blockColumns_; ++column) {
      Range& block = blocks_[static_cast<std::size_t>(row) * blockColumns_ + column];
      // A block's cells share their outer corners with the next block's.
      const int lastX = std::min((column + 1) * kBlockCells, cellColumns);
      const int lastZ = std::min((row + 1) * kBlockCells, cellRows);
      for (int z = row * kBlockCells; z <= lastZ; ++z) {
        for (int x = column * kBlockCells; x <= lastX; ++x) {
          btVector3 corner;
          getVertex(x, z, corner);
          const float height = corner[kUpAxis];
          // A corner that is not a number meets every box, as it does in Bullet's own test.
          block = std::isnan(height)
                      ? Range(-kInfinity, kInfinity)
                      : Range(std::min(block.min, height), std::max(block.max, height));
        }
      }
    }
  }
}

bool HeightField::ClearUnder(const btVector3& low, const btVector3& high) const {
  // A box that is not a number, or is turned inside out, is left to Bullet.
  if (blocks_.empty() || !(low.x() <= high.x() && low.z() <= high.z())) {
    return false;
  }
  // The cells under the box, counted from the field's corner at -width/2. The far end is rounded
  // up by the one added before it is cut down to a whole cell.
  const auto cell = [](float at, float inverseScale, float width, float beyond, int cells) {
    return static_cast<int>(
        std::clamp(at * inverseScale + width / 2 + beyond, 0.0f, static_cast<float>(cells - 1)));
  };
  const int cellColumns = m_heightStickWidth - 1;
  const int cellRows = m_heightStickLength - 1;
  const int lowColumn = cell(low.x(), inverseScale_.x(), m_width, -kExtraCells, cellColumns);
  const int highColumn = cell(high.x(), inverseScale_.x(), m_width, kExtraCells + 1, cellColumns);
  const int lowRow = cell(low.z(), inverseScale_.z(), m_length, -kExtraCells, cellRows);
  const int highRow = cell(high.z(), inverseScale_.z(), m_length, kExtraCells + 1, cellRows);
  const Range reach(low[kUpAxis], high[kUpAxis]);
  for (int row = lowRow / kBlockCells; row <= highRow / kBlockCells; ++row) {
    for (int column = lowColumn / kBlockCells; column <= highColumn / kBlockCells; ++column) {
      if (blocks_[static_cast<std::size_t>(row) * blockColumns_ + column].overlaps(reach)) {
        return false;
      }
    }
  }
  return true;
}

void HeightField::processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                                      const btVector3& high) const {
  if (!ClearUnder(low, high)) {
    btHeightfieldTerrainShape::processAllTriangles(callback, low, high);
  }
}

}  // namespace platform
