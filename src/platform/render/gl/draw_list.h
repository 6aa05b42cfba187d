// Finds what a view can see of the scene's meshes, and in which order to draw it.
#pragma once

#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/surface_shader.h"
#include "platform/render/gl/view.h"
#include "platform/render/material.h"

namespace platform {

/// One draw call. It points into the scene, so it lasts no longer than the frame.
struct DrawItem {
  const GpuMesh* mesh = nullptr;
  IndexRange indices;
  const Material* material = nullptr;
  const Transform* transform = nullptr;  ///< None when the mesh is already in world space.
  float distance = 0;                    ///< Metres from the camera.
  unsigned features = 0;                 ///< Besides those that follow from the material.
  unsigned lamps = 0;                    ///< A bit for each of the view's that lights it.
};

struct DrawList {
  std::vector<DrawItem> solid;
  std::vector<DrawItem> blended;

  /// Solid things near to far, so that hidden pixels are not shaded; the rest far to near.
  void Sort();
};

DrawList FindVisible(const View& view);

/// The solid things within `volume` that cast shadows.
std::vector<DrawItem> FindShadowCasters(const View& view, const Frustum& volume);

/// The parts of `item` that lie within `volume`.
std::vector<DrawItem> PartsWithin(const DrawItem& item, const Frustum& volume);

}  // namespace platform
