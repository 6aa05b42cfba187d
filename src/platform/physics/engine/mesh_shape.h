// A triangle mesh that knows how high its triangles reach over each patch of its plan.
#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include <vector>

#include "platform/physics/engine/surveyed_shape.h"

namespace platform {

/// Bullet walks a mesh's tree for every box near it, down to the triangles, and for the cars on
/// a road beside a kerb or over a junction it nearly always comes back empty-handed. This one
/// looks first at how high the triangles reach over the patches under the box, in the tree's own
/// whole-numbered units, and walks the tree only where one of them might meet it: the triangles
/// found, and their order, are Bullet's own.
class MeshShape : public btBvhTriangleMeshShape, public SurveyedShape {
 public:
  /// The triangles must outlive the shape.
  explicit MeshShape(btStridingMeshInterface* triangles);

  void setLocalScaling(const btVector3& scaling) override;
  void processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                           const btVector3& high) const override;
  bool ClearUnder(const btVector3& low, const btVector3& high) const override;

 private:
  /// The heights that the triangles over a patch reach, in the tree's units.
  struct Reach {
    unsigned short low = 0xffff;  ///< Above `high` while no triangle lies over the patch.
    unsigned short high = 0;
  };

  /// Finds each patch's reach from the boxes of the tree's leaves.
  void Survey();

  btOptimizedBvh* tree_ = nullptr;
  btVector3 origin_;            ///< Where the tree's units start.
  btVector3 unitsPerMetre_;     ///< Close to the tree's own.
  std::vector<Reach> patches_;  ///< A row along x at a time; none without a tree.
  /// Powers of two of the tree's units to a patch's side, along x and z.
  int shiftX_ = 0;
  int shiftZ_ = 0;
  int patchesAcross_ = 0;
};

}  // namespace platform
