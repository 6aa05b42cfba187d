#include "platform/physics/engine/mesh_shape.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "platform/physics/same_triangles.h"

namespace test {
namespace {

using platform::MeshShape;

// A flat road with raised kerbs and a few blocks and slopes beside it, the size of a street:
// the shape must hand over exactly the triangles that Bullet's own walk finds, in the same order,
// for boxes just above the road, over a kerb, off the mesh, inside out, or not a number.
TEST(MeshShapeTest, FindsTheTrianglesThatBulletFindsInTheSameOrder) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<btVector3> corners;
  std::vector<int> indices;
  const auto quad = [&](btVector3 a, btVector3 b, btVector3 c, btVector3 d) {
    const int first = static_cast<int>(corners.size());
    corners.insert(corners.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  };
  constexpr float kLength = 300;
  for (float z = 0; z < kLength; z += 10) {
    quad({-6, 0, z}, {-6, 0, z + 10}, {6, 0, z + 10}, {6, 0, z});
    for (const float side : {-1.0f, 1.0f}) {
      const float kerb = 0.15f + unit(random) * 0.3f;
      quad({side * 6, kerb, z}, {side * 6, kerb, z + 10}, {side * 9, kerb, z + 10},
           {side * 9, kerb, z});
    }
    if (unit(random) < 0.3f) {
      const float x = 10 + unit(random) * 20;
      quad({x, 0, z}, {x, 4 * unit(random), z + 10}, {x + 6, 6, z + 10}, {x + 6, 1, z});
    }
  }
  btTriangleIndexVertexArray triangles(static_cast<int>(indices.size() / 3), indices.data(),
                                       3 * sizeof(int), static_cast<int>(corners.size()),
                                       &corners.front()[0], sizeof(btVector3));
  MeshShape fast(&triangles);
  btBvhTriangleMeshShape plain(&triangles, true);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<std::pair<btVector3, btVector3>> boxes = {
      {btVector3(-1000, -1000, -1000), btVector3(1000, 1000, 1000)},
      {btVector3(-2, 0.01f, 10), btVector3(2, 1.5f, 14.5f)},
      {btVector3(-2, -0.01f, 10), btVector3(2, 1.5f, 14.5f)},
      {btVector3(-2, 50, 10), btVector3(2, 52, 14)},
      {btVector3(-2, -20, -40), btVector3(2, -18, -30)},
      {btVector3(2, 1, 14), btVector3(-2, 0.5f, 10)},
      {btVector3(nan, 0, 0), btVector3(1, 1, 1)},
      {btVector3(0, 0, 0), btVector3(1, nan, 1)},
  };
  // Boxes whose floor or side comes within a hair of the road or of a kerb's outer edge, where
  // the tree's rounding decides.
  for (float hair = -0.003f; hair < 0.003f; hair += 0.0001f) {
    boxes.emplace_back(btVector3(-2, 0.001f + hair, 10), btVector3(2, 1, 14));
    boxes.emplace_back(btVector3(9 + hair, 0.6f, 10), btVector3(12, 1, 14));
  }
  for (int i = 0; i < 600; ++i) {
    const btVector3 middle(unit(random) * 40 - 12, unit(random) * 1.5f - 0.4f,
                           unit(random) * (kLength + 40) - 20);
    const btVector3 size(unit(random) * 6, unit(random) * 2, unit(random) * 6);
    boxes.emplace_back(middle - size / 2, middle + size / 2);
  }

  const int empty = ExpectSameTriangles(fast, plain, boxes);
  // Both kinds of box are common, or the test would not show much.
  EXPECT_GT(empty, 150);
  EXPECT_LT(empty, 500);
}

}  // namespace
}  // namespace test
