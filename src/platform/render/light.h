// A source of light, shining along its object's forward axis.
#pragma once

#include "platform/math/color.h"
#include "platform/render/listed.h"

namespace platform {

enum class LightType { kDirectional, kSpot, kPoint };
enum class LightShadows { kNone, kHard, kSoft };

/// A view has one sun, and each surface takes the nearest three lamps that reach it. Lamps cost for
/// every pixel within their range: fake rows of street lights with additive decals.
class Light : public Listed<Light> {
 public:
  LightType type = LightType::kDirectional;
  Color color = kWhite;
  float intensity = 1;
  LightShadows shadows = LightShadows::kNone;  ///< Only the sun casts any.
  float range = 30;                            ///< Metres at which a lamp has faded out.
  /// Metres within which a lamp gives less light, down to a fifth right before it, so that what
  /// stands close to a strong lamp shows its colour instead of white. 0 is full strength at once.
  float nearRange = 0;
  float spotAngle = 60;  ///< Degrees across the whole cone.
};

}  // namespace platform
