// Compares a shape's walk over its triangles with that of the plain shape of Bullet's it stands in
// for.
#pragma once

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace test {

/// Every triangle that a walk hands over, in order.
struct TriangleRecorder : btTriangleCallback {
  struct Found {
    std::array<float, 9> corners;
    int part;
    int index;
    bool operator==(const Found&) const = default;
  };
  std::vector<Found> found;

  void processTriangle(btVector3* triangle, int part, int index) override {
    Found next{{}, part, index};
    for (int corner = 0; corner < 3; ++corner) {
      for (int axis = 0; axis < 3; ++axis) {
        next.corners[corner * 3 + axis] = triangle[corner][axis];
      }
    }
    found.push_back(next);
  }
};

/// Expects `fast` to hand over exactly what `plain` does in each box, and gives how many boxes
/// held no triangle.
inline int ExpectSameTriangles(const btConcaveShape& fast, const btConcaveShape& plain,
                               const std::vector<std::pair<btVector3, btVector3>>& boxes) {
  int empty = 0;
  for (const auto& [from, to] : boxes) {
    TriangleRecorder fastFound;
    TriangleRecorder plainFound;
    fast.processAllTriangles(&fastFound, from, to);
    plain.processAllTriangles(&plainFound, from, to);
    if (fastFound.found != plainFound.found) {
      ADD_FAILURE() << "box " << from.x() << ' ' << from.y() << ' ' << from.z() << " to " << to.x()
                    << ' ' << to.y() << ' ' << to.z();
      return empty;
    }
    empty += plainFound.found.empty() ? 1 : 0;
  }
  return empty;
}

}  // namespace test
