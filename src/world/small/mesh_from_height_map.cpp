/*
 * Builds the whole mesh anew at the start, and again in the Update after RebuildTerrain is set,
 * which clears the request.
 */
#include "world/small/mesh_from_height_map.h"

#include "platform/render/mesh_renderer.h"

namespace world {

void MeshFromHeightMap::Update() {
  if (std::exchange(RebuildTerrain, false)) {
    BuildTerrain();
  }
}

void MeshFromHeightMap::BuildTerrain() {
  if (!HeightMap) {
    return;
  }
  const int width = HeightMap->width;
  const int height = HeightMap->height;
  const Vec3 corner = Flat(transform().Position()) - Vec3(width, 0, height) / 2.0f;
  VertCount = width * height;
  thisMesh = std::make_shared<Mesh>();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const float level = HeightMap->At(column, row).ToColor().r;
      thisMesh->vertices.push_back(corner + Vec3(row, MaxHeight * level, column));
      thisMesh->uvs.push_back(Vec2(column, row) / static_cast<float>(width));
      // The last row and the last column have no neighbour beyond them, so they start no quad.
      if (column < width - 1 && row < height - 1) {
        // In a map 4 pixels wide, row 1 and column 2 give here 6 and next 10: the quad becomes the
        // triangles 10, 6, 11 and 6, 7, 11.
        const std::uint32_t here = column + row * width;
        const std::uint32_t next = here + width;
        thisMesh->triangles.insert(thisMesh->triangles.end(),
                                   {next, here, next + 1, here, here + 1, next + 1});
      }
    }
  }
  thisMesh->RecalculateBounds();
  thisMesh->RecalculateNormals();
  Get<MeshRenderer>()->mesh = thisMesh;
}

}  // namespace world
