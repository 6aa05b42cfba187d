// A picture of everything around a point, for glossy surfaces to reflect.
#pragma once

#include <array>
#include <functional>

#include "platform/render/texture.h"

namespace platform {

/// Alpha marks lamps: a pixel shines 1 + 7 * (1 - alpha) times as bright as its colour, so that
/// strip lights stay white in a faint reflection. Leave it at 1 for everything else.
struct CubeMap : Asset {
  int size = 0;                               ///< Pixels along a face's side; 64 or 128 is plenty.
  std::array<std::vector<Color32>, 6> faces;  ///< +x, -x, +y, -y, +z, -z.
  mutable std::shared_ptr<GpuData> gpu;

  /// Asks `colorToward` what is seen along each unit direction of the world.
  static std::shared_ptr<CubeMap> Paint(int size, const std::function<Color(Vec3)>& colorToward);
  /// A bright sky over a skyline and dark ground: what is reflected when nothing else is given.
  static std::shared_ptr<CubeMap> Outdoors();
  /// A dark room with strip lights overhead and soft boxes on the walls.
  static std::shared_ptr<CubeMap> Studio();
};

using CubeMapPtr = std::shared_ptr<CubeMap>;

}  // namespace platform
