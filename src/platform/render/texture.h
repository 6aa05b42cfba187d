// A picture in memory. The renderer keeps its own copy and refreshes it when `revision` changes.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/asset.h"

namespace platform {

/// Whatever the renderer keeps for an asset; it goes with the asset.
struct GpuData {
  virtual ~GpuData() = default;
};

struct Texture : Asset {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  ///< Row 0 is the bottom, at v = 0.
  bool repeat = true;           ///< Otherwise the edge pixels stretch outwards.
  bool mipmaps = true;
  int revision = 0;  ///< Raise it after changing a texture that may have been drawn.
  mutable std::shared_ptr<GpuData> gpu;

  Texture() = default;
  Texture(int w, int h, Color fill = kClear)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
