#include "platform/physics/engine/height_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int kUpAxis = 1;
/// Cells looked at beyond the box's own on each side. Bullet rounds the box's ends to the nearest
/// corner and then widens its walk by one cell, so one more is plenty.
constexpr double kExtraCells = 2;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

HeightField::HeightField(int columns, int rows, const float* heights, float low, float high)
    : btHeightfieldTerrainShape(columns, rows, heights, low, high, kUpAxis, false) {
  MeasureBlocks();
}

void HeightField::setLocalScaling(const btVector3& scaling) {
  btHeightfieldTerrainShape::setLocalScaling(scaling);
  MeasureBlocks();
}

void HeightField::MeasureBlocks() {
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
  // The cells under the box, from its ends in the field's own units, where corner 0 is at -width/2.
  const auto cells = [](float from, float to, float scale, float width) {
    const double first = std::floor(from / static_cast<double>(scale) + width / 2) - kExtraCells;
    const double final = std::ceil(to / static_cast<double>(scale) + width / 2) + kExtraCells;
    return std::pair(first, final);
  };
  const auto [x0, x1] = cells(low.x(), high.x(), m_localScaling.x(), m_width);
  const auto [z0, z1] = cells(low.z(), high.z(), m_localScaling.z(), m_length);
  if (std::isnan(x0) || std::isnan(x1) || std::isnan(z0) || std::isnan(z1)) {
    return false;
  }
  const auto block = [](double cell, int cellCount) {
    return static_cast<int>(std::clamp(cell, 0.0, cellCount - 1.0)) / kBlockCells;
  };
  const int lowColumn = block(x0, m_heightStickWidth - 1);
  const int highColumn = block(x1, m_heightStickWidth - 1);
  const int lowRow = block(z0, m_heightStickLength - 1);
  const int highRow = block(z1, m_heightStickLength - 1);
  const Range reach(low[kUpAxis], high[kUpAxis]);
  for (int row = lowRow; row <= highRow; ++row) {
    for (int column = lowColumn; column <= highColumn; ++column) {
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
