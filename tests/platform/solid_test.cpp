/*
 * Subtracts one solid from another and checks that the result has the expected volume and no open
 * edges.
 */
#include "platform/render/solid.h"

#include <gtest/gtest.h>

#include <map>

#include "content/shapes/mesh_builder.h"

namespace platform {
namespace {

// Adds the signed volumes of the tetrahedra between the origin and each triangle. Triangles facing
// the origin count negative, so the sum is the enclosed volume only for a closed mesh with
// consistent winding.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const auto corner = [&](int offset) { return mesh.vertices[mesh.triangles[i + offset]]; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

/// Edges that are not walked as often in one direction as in the other.
int OpenEdges(const Mesh& mesh) {
  using Key = std::array<float, 3>;
  // Corners are matched by exact position, not by index. Each step adds one to its own direction
  // and takes one from the reverse, so an edge walked once each way ends at zero, while an
  // unmatched edge leaves two entries.
  std::map<std::pair<Key, Key>, int> balance;
  const auto key = [&mesh](std::size_t index) {
    const Vec3 v = mesh.vertices[mesh.triangles[index]];
    return Key{v.x, v.y, v.z};
  };
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    // The third corner leads back to the first: 5 is followed by 3.
    const std::size_t next = i % 3 == 2 ? i - 2 : i + 1;
    ++balance[{key(i), key(next)}];
    --balance[{key(next), key(i)}];
  }
  return static_cast<int>(
      std::ranges::count_if(balance, [](auto& edge) { return edge.second != 0; }));
}

TEST(SolidTest, SubtractionIsClosedAndHasTheRightVolume) {
  const MeshPtr cube = content::MeshBuilder().Box({}, Vec3(2)).Build();
  const MeshPtr ball = content::MeshBuilder().Sphere({}, 0.8f, 16).Build();
  const struct {
    const Mesh& cutter;
    Vec3 at;
    float removed;
  } cases[] = {
      {*ball, {0, 0, 0}, Volume(*ball)},      // A cavity.
      {*ball, {1, 1, 1}, Volume(*ball) / 8},  // A corner.
      {*ball, {5, 0, 0}, 0},                  // A miss.
      {*cube, {1, 0, 0}, 4},                  // Faces in one plane.
      {*cube, {2, 0, 0}, 0},                  // Touching.
  };
  for (const auto& [cutter, at, removed] : cases) {
    const Subtraction cut = Subtract({*cube, Mat4()}, {cutter, glm::translate(Mat4(), at)}, 1e-5);
    EXPECT_NEAR(Volume(*cut.mesh), 8 - removed, 2e-3f) << at.x;
    EXPECT_EQ(OpenEdges(*cut.mesh), 0) << at.x;
  }
}

}  // namespace
}  // namespace platform
