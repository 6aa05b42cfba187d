#include "platform/physics/engine/height_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/physics/same_triangles.h"

namespace test {
namespace {

using platform::HeightField;

// A pit with a flat floor, as under a city, beside rough hills: the walk must find exactly the
// triangles that Bullet's own finds, in the same order, for boxes over either, across the
// edge between them, partly or wholly off the field, turned inside out, or not a number.
TEST(HeightFieldTest, FindsTheTrianglesThatBulletFindsInTheSameOrder) {
  constexpr int kColumns = 37;
  constexpr int kRows = 23;
  constexpr float kCell = 8;
  constexpr float kPit = -6;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<float> heights;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      heights.push_back(column < kColumns / 2 ? kPit : 20 * unit(random) - 4);
    }
  }
  const auto [low, high] = std::ranges::minmax(heights);
  HeightField fast(kColumns, kRows, heights.data(), low, high);
  btHeightfieldTerrainShape plain(kColumns, kRows, heights.data(), low, high, 1, false);
  for (btHeightfieldTerrainShape* field :
       {static_cast<btHeightfieldTerrainShape*>(&fast), &plain}) {
    field->setLocalScaling(btVector3(kCell, 1, kCell));
  }

  // Boxes in the field's own space, whose middle is the middle of its bounds.
  const btVector3 half(kCell * (kColumns - 1) / 2, (high - low) / 2, kCell * (kRows - 1) / 2);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<std::pair<btVector3, btVector3>> boxes = {
      {-half * 2, half * 2},
      {btVector3(-half.x() - 40, -half.y(), -10), btVector3(-half.x() + 3, half.y(), 10)},
      {btVector3(half.x() + 30, -half.y(), 0), btVector3(half.x() + 50, half.y(), 5)},
      {btVector3(5, 0, 5), btVector3(-5, 1, -5)},
      {btVector3(nan, 0, 0), btVector3(1, 1, 1)},
      {btVector3(0, nan, 0), btVector3(1, 1, 1)},
      {btVector3(0, 0, 0), btVector3(1, nan, 1)},
  };
  for (int i = 0; i < 400; ++i) {
    const btVector3 middle((unit(random) * 2.4f - 1.2f) * half.x(),
                           (unit(random) * 2.4f - 1.2f) * half.y(),
                           (unit(random) * 2.4f - 1.2f) * half.z());
    const btVector3 size(unit(random) * 12, unit(random) * 3, unit(random) * 12);
    boxes.emplace_back(middle - size / 2, middle + size / 2);
  }

  const int empty = ExpectSameTriangles(fast, plain, boxes);
  // Both kinds of box are common, or the test would not show much.
  EXPECT_GT(empty, 100);
  EXPECT_LT(empty, 300);
}

}  // namespace
}  // namespace test
