// The glare around a bright light, drawn facing the camera.
#pragma once

#include "platform/math/color.h"
#include "platform/render/listed.h"

namespace platform {

class LensFlare : public Listed<LensFlare> {
 public:
  Color color = kWhite;
  float brightness = 1;  ///< Scales its size and strength; 0 shows nothing.
  float size = 0.8f;     ///< Metres across at brightness 1.
  /// Seen only from the side that the object faces, as a car's lamp is.
  bool oneSided = false;
  /// In the sky, on the sun or the moon, wherever its object is.
  bool directional = false;
};

}  // namespace platform
