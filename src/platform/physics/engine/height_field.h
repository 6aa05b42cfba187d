// Ground given as a grid of heights, which knows how high each block of its cells reaches.
#pragma once

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <vector>

#include "platform/physics/engine/surveyed_shape.h"

namespace platform {

/// Bullet's height field works out every corner of every cell under a box before it looks at
/// whether the ground there reaches the box at all; under the city it lies metres below the
/// cars, and each of them asks several times a step. This one hands a box on to Bullet only where
/// some cell under it might reach it, so the triangles found, and their order, are Bullet's own.
class HeightField : public btHeightfieldTerrainShape, public SurveyedShape {
 public:
  /// `heights` go a row at a time and must outlive the shape; `low` and `high` bound them. The
  /// blocks are measured once the field is given its scale; until then, every box is Bullet's.
  HeightField(int columns, int rows, const float* heights, float low, float high);

  void setLocalScaling(const btVector3& scaling) override;
  void processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                           const btVector3& high) const override;
  bool ClearUnder(const btVector3& low, const btVector3& high) const override;

 private:
  static constexpr int kBlockCells = 4;  ///< Along each side of a block.

  /// Finds how high the corners of each block reach, as Bullet places them.
  void MeasureBlocks();

  std::vector<Range> blocks_;  ///< A row of blocks at a time.
  btVector3 inverseScale_;
  int blockColumns_ = 0;
};

}  // namespace platform
