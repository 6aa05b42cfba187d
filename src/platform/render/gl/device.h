// What every pass shares: the frame's quality, the texture units and the count of what was drawn.
#pragma once

#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/gpu_texture.h"

namespace platform {

class GpuDevice {
 public:
  GpuDevice();

  const bool software;  ///< The processor draws, and not a graphics chip.
  RenderQuality quality = RenderQuality::kMedium;
  RenderStats stats;
  TextureBinder textures;

  /// From the bound vertex array.
  void DrawTriangles(IndexRange range);

 private:
  int unflushed_ = 0;  ///< Triangles.
};

/// Turns a GL capability on or off.
void Switch(unsigned capability, bool on);

/// Keeps drawing within left, bottom, right and top, in pixels.
void SetScissor(Vec4 edges);

}  // namespace platform
