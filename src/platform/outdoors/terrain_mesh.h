// The visible, faceted surface of a terrain.
#pragma once

#include <functional>
#include <optional>

#include "platform/physics/terrain_collider.h"
#include "platform/render/mesh.h"

namespace platform {

/// The colour of the facet with that centre and normal, in the terrain's space; none leaves a hole.
using FacetPainter = std::function<std::optional<Color>(Vec3 center, Vec3 normal)>;

/// The very triangles that the terrain's collider has, in square tiles so that they cull well.
MeshPtr BuildTerrainMesh(const TerrainData& terrain, const FacetPainter& paint);

}  // namespace platform
