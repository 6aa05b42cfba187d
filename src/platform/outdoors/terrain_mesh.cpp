/*
 * Turns a grid of heights into a flat-shaded mesh with up to two triangles a cell. The grid is
 * walked tile by tile, and a facet that the painter colours is appended with three vertices of its
 * own, so that it can carry one normal and one colour and the triangles of a tile are added in one
 * run.
 */
#include "platform/outdoors/terrain_mesh.h"

namespace platform {
namespace {

constexpr int kTileCells = 8;  // 128 triangles, the run by which meshes are culled.

void AddFacet(Mesh& mesh, const std::array<Vec3, 3>& corners, const FacetPainter& paint) {
  const auto& [a, b, c] = corners;
  // The order of the corners makes this point up: on level ground with cells of 1, (0,0,1) x
  // (1,0,0) is (0,1,0).
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  const std::optional<Color> color = paint((a + b + c) / 3.0f, normal);
  if (!color) {
    return;
  }
  for (const Vec3& corner : corners) {
    mesh.triangles.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(corner);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(*color);
  }
}

void AddTile(Mesh& mesh, const TerrainData& terrain, int left, int near,
             const FacetPainter& paint) {
  const auto at = [&terrain](int x, int z) {
    return Vec3(static_cast<float>(x) * terrain.cellSize, terrain.heights[z * terrain.columns + x],
                static_cast<float>(z) * terrain.cellSize);
  };
  // Heights sit at cell corners, so 20 columns make 19 cells, in tiles 8, 8 and 3 wide.
  for (int z = near; z < std::min(near + kTileCells, terrain.rows - 1); ++z) {
    for (int x = left; x < std::min(left + kTileCells, terrain.columns - 1); ++x) {
      AddFacet(mesh, {at(x, z), at(x, z + 1), at(x + 1, z)}, paint);
      AddFacet(mesh, {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)}, paint);
    }
  }
}

}  // namespace

MeshPtr BuildTerrainMesh(const TerrainData& terrain, const FacetPainter& paint) {
  auto mesh = std::make_shared<Mesh>();
  for (int near = 0; near < terrain.rows - 1; near += kTileCells) {
    for (int left = 0; left < terrain.columns - 1; left += kTileCells) {
      AddTile(*mesh, terrain, left, near, paint);
    }
  }
  mesh->Compact();
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace platform
