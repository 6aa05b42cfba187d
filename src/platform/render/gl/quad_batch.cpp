/*
 * Collects quads as runs of indices in one shared mesh, a draw item for each run. `Start` opens a
 * run, `Add` extends the latest one and so needs a `Start` before it, and `Finish` uploads the
 * mesh and hands the items over.
 */
#include "platform/render/gl/quad_batch.h"

namespace platform {

void QuadBatch::Start(Material material, float distance, unsigned features) {
  // Items handed out earlier still point at these materials, so they are dropped only when a new
  // batch begins. Within a batch the deque keeps their addresses steady as it grows.
  if (items_.empty()) {
    materials_.clear();
  }
  material.transparent = true;
  material.doubleSided = true;
  items_.push_back({.indices = {static_cast<std::uint32_t>(mesh_.triangles.size()), 0},
                    .material = &materials_.emplace_back(std::move(material)),
                    .distance = distance,
                    .features = features});
}

void QuadBatch::Add(const Quad& quad) {
  const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const bool top = corner.y > 0;
    mesh_.vertices.push_back(quad.centre + quad.right * corner.x + quad.up * corner.y);
    mesh_.uvs.emplace_back(corner.x / 2 + 0.5f, quad.rows[top]);
    mesh_.colors.emplace_back(top ? quad.color : quad.bottomColor.value_or(quad.color));
  }
  // The second quad starts at vertex 4 and adds 4, 5, 6 and 4, 6, 7.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
    mesh_.triangles.push_back(first + corner);
    ++items_.back().indices.count;
  }
}

std::vector<DrawItem> QuadBatch::Finish() {
  // Runs that got no quads would be empty draw calls.
  std::erase_if(items_, [](const DrawItem& item) { return item.indices.count == 0; });
  ++mesh_.revision;
  for (DrawItem& item : items_) {
    item.mesh = &GpuMesh::Of(mesh_);
  }
  mesh_.vertices.clear();
  mesh_.uvs.clear();
  mesh_.colors.clear();
  mesh_.triangles.clear();
  return std::exchange(items_, {});
}

}  // namespace platform
