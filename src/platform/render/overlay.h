// Flat triangles drawn over the scene: what the widgets hand to the renderer each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

struct OverlayVertex {
  Vec2 position;  ///< Pixels from the bottom left of the screen.
  Vec2 uv;
  Color32 color;
};

/// A run of `Overlay::indices` that shares one texture and one clip rectangle.
struct OverlayBatch {
  TexturePtr texture;  ///< Multiplies the vertex colour; none is white. May be a render target.
  Vec4 clip;           ///< Left, bottom, right and top in pixels.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// Drawn in order with alpha blending, both sides, and no depth test.
struct Overlay {
  std::vector<OverlayVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<OverlayBatch> batches;
};

}  // namespace platform
