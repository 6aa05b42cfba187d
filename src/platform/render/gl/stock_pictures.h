// The pictures that the renderer paints for itself.
#pragma once

#include "platform/render/texture.h"

namespace platform {

struct StockPictures {
  static constexpr int kCloudKinds = 4;

  StockPictures();

  TexturePtr puff;    ///< A particle of smoke.
  TexturePtr glow;    ///< A particle of light.
  TexturePtr flare;   ///< A bright core with a halo and rays.
  TexturePtr blob;    ///< A soft rounded rectangle.
  TexturePtr disc;    ///< The sun, the moon or a star, with a faint halo.
  TexturePtr clouds;  ///< One above the other.
};

}  // namespace platform
