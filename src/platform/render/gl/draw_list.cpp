#include "platform/render/gl/draw_list.h"

#include <bit>

#include "platform/render/gl/occlusion.h"
#include "platform/render/mesh_renderer.h"

namespace platform {
namespace {

// A caster smaller than this share of its distance has a shadow that nobody would miss.
constexpr float kSmallestCaster = 0.03f;
// Nor would anyone miss a thing that is less than this many pixels across.
constexpr float kSmallestPixels = 2.5f;
// Texels of the shadow map: merging a caster's vertices on a grid up to this fine moves them by
// less than one, which the map cannot show.
constexpr float kCoarsestCell = 1.5f;

// In software a draw call costs the driver as much as about 60 triangles, so a draw call takes in
// a gap of up to this many that were left out for being out of sight or hidden. Being shorter than
// a cluster, a gap lies within the clusters on either side, so nothing beyond reach is drawn.
constexpr std::uint32_t kBridgedTriangles = 48;
static_assert(kBridgedTriangles < GpuMesh::kClusterTriangles);

/// Adds `item`, as part of the last draw call if it carries on from there.
void Append(std::vector<DrawItem>& items, const DrawItem& item) {
  if (!items.empty()) {
    DrawItem& last = items.back();
    const std::uint32_t end = last.indices.first + last.indices.count;
    // Parts beyond the shadow map stay apart from those within it, though drawing them as shadowed
    // would look the same: in software, looking up the map costs more than an extra draw call.
    if (last.transform == item.transform && last.mesh == item.mesh &&
        last.material == item.material && last.features == item.features &&
        last.lamps == item.lamps && end <= item.indices.first &&
        item.indices.first - end <= 3 * kBridgedTriangles) {
      last.indices.count = item.indices.first + item.indices.count - last.indices.first;
      last.distance = std::min(last.distance, item.distance);
      return;
    }
  }
  items.push_back(item);
}

/// Calls `visit(renderer, item, box)` for each cluster within `volume`. Meshes that are smaller
/// than `leastSize` times their distance are left out. `shadow` takes the copy that casts it.
template <class Wanted, class Visit>
void ForEachCluster(const View& view, const Frustum& volume, float leastSize, bool shadow,
                    Wanted wanted, Visit visit) {
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    if (!renderer->mesh || !renderer->material || !renderer->OnLayers(view.camera.cullingMask) ||
        !wanted(*renderer)) {
      continue;
    }
    const Mesh& mesh = *renderer->mesh;
    const Mat4& model = renderer->transform().Matrix();
    const Bounds& local = mesh.bounds.Empty() ? GpuMesh::Of(mesh).bounds : mesh.bounds;
    const Bounds whole = local.Transformed(model);
    const float nearest = DistanceTo(whole, view.pose.position);
    if (local.Empty() || nearest > renderer->maxDistance || nearest < renderer->minDistance ||
        glm::length(whole.Size()) < leastSize * nearest || !volume.Touches(whole)) {
      continue;
    }
    const bool coarse =
        shadow && renderer->shadowDetail > 0 &&
        renderer->shadowDetail <= kCoarsestCell * view.shadowMetres * view.shadowTexel;
    DrawItem item{
        .mesh = coarse ? &GpuMesh::CoarseOf(mesh, renderer->shadowDetail) : &GpuMesh::Of(mesh),
        .material = renderer->material.get(),
        .transform = &renderer->transform()};
    for (const GpuMesh::Cluster& cluster : item.mesh->clusters) {
      const Bounds run = cluster.bounds.Transformed(model);
      if (DistanceTo(run, view.pose.position) > renderer->maxDistance || !volume.Touches(run)) {
        continue;
      }
      std::uint32_t first = cluster.indices.first;
      for (const GpuMesh::Piece& piece : cluster.pieces) {
        const Bounds box =
            cluster.pieces.size() == 1 ? run : piece.Within(cluster.bounds).Transformed(model);
        item.indices = {first, 3u * piece.triangles};
        first += item.indices.count;
        if (volume.Touches(box)) {
          item.distance = DistanceTo(box, view.pose.position);
          visit(*renderer, item, box);
        }
      }
    }
  }
}

unsigned LampsReaching(const View& view, const Bounds& box) {
  unsigned lamps = 0;
  for (std::size_t i = 0; i < view.lamps.size() && std::popcount(lamps) < kLampsPerSurface; ++i) {
    lamps |= view.lamps[i].Reaches(box) ? 1u << i : 0;
  }
  return lamps;
}

}  // namespace

void DrawList::Sort() {
  // Cars go first: they stand on ground whose bounds are nearer, and hide a good part of it.
  std::ranges::stable_sort(solid, {}, [](const DrawItem& item) {
    return std::pair(item.material->shading != Shading::kCarPaint, item.distance);
  });
  std::ranges::stable_sort(blended, {}, [](const DrawItem& item) {
    const int decal = item.material->decalOrder;
    return std::tuple(decal == 0, decal, -item.distance);
  });
}

DrawList FindVisible(const View& view) {
  const Frustum shadowed(view.toShadow.value_or(Mat4(1)));
  const float pixel = 2 * std::tan(view.camera.fieldOfView / 2 * kDegToRad) / view.size.y;
  const float leastSize = view.camera.orthographic ? 0 : kSmallestPixels * pixel;
  const OcclusionMap occlusion(view);
  DrawList list;
  const auto add = [&](const MeshRenderer& renderer, DrawItem item, const Bounds& box) {
    if (occlusion.Hides(box)) {
      return;
    }
    const Shading shading = item.material->shading;
    if (shading != Shading::kUnlit && shading != Shading::kAdditive) {
      item.lamps = LampsReaching(view, box);
      if (view.toShadow && renderer.receiveShadows && shadowed.Touches(box)) {
        item.features = kShadowFeature;
      }
    }
    Append(item.material->Blended() ? list.blended : list.solid, item);
  };
  ForEachCluster(
      view, view.frustum, leastSize, false, [](const MeshRenderer&) { return true; }, add);
  return list;
}

std::vector<DrawItem> FindShadowCasters(const View& view, const Frustum& volume) {
  const auto casts = [](const MeshRenderer& renderer) {
    const Material& material = *renderer.material;
    // Windows do cast one, or a car's shadow would have holes.
    return renderer.castShadows && material.decalOrder == 0 &&
           (!material.Blended() || material.shading == Shading::kGlass);
  };
  const Vec3 sunward = -view.sun->transform().Forward();
  const Vec3 sweep = -sunward / std::max(sunward.y, 0.1f);
  std::vector<DrawItem> casters;
  const auto add = [&](const MeshRenderer&, const DrawItem& item, Bounds box) {
    // Only shadows that fall into the picture matter, down to some way below the camera.
    constexpr float kDepthBelow = 12;
    const float drop = box.max.y - std::min(box.min.y, view.pose.position.y - kDepthBelow);
    const Bounds own = box;
    box.Include(own.min + sweep * drop);
    box.Include(own.max + sweep * drop);
    if (view.frustum.Touches(box)) {
      Append(casters, item);
    }
  };
  ForEachCluster(view, volume, kSmallestCaster, true, casts, add);
  return casters;
}

std::vector<DrawItem> PartsWithin(const DrawItem& item, const Frustum& volume) {
  std::vector<DrawItem> parts;
  DrawItem part = item;
  for (const GpuMesh::Cluster& cluster : item.mesh->clusters) {
    const std::uint32_t first = cluster.indices.first;
    if (first >= item.indices.first && first < item.indices.first + item.indices.count &&
        volume.Touches(cluster.bounds.Transformed(item.transform->Matrix()))) {
      part.indices = cluster.indices;
      Append(parts, part);
    }
  }
  return parts;
}

}  // namespace platform
