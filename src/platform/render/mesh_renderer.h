// Draws one mesh with one material where its object is.
#pragma once

#include <limits>

#include "platform/render/listed.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {

/// Large meshes are culled in runs of consecutive triangles, so build them one thing after another.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  MeshPtr mesh;  ///< Needs its normals when it is lit.
  MaterialPtr material;
  bool castShadows = true;
  bool receiveShadows = true;
  /// Metres from the camera beyond which the mesh, or a run of its triangles, is left out.
  float maxDistance = std::numeric_limits<float>::max();
  /// Left out while any of its bounds is nearer than this: a coarse stand-in for a finer mesh.
  float minDistance = 0;
  /// Metres. Above 0, and where the shadow map is about as coarse, the shadow is cast by a copy
  /// whose vertices are merged on a grid this fine: it looks the same for fewer triangles.
  float shadowDetail = 0;

  MeshRenderer() = default;
  MeshRenderer(MeshPtr shape, MaterialPtr look)
      : mesh(std::move(shape)), material(std::move(look)) {}
};

}  // namespace platform
