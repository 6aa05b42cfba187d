// The one shader that draws every surface, compiled apart for each set of features in use.
#pragma once

#include <memory>

#include "platform/render/gl/program.h"

namespace platform {

/// Bits; a pixel pays only for those that are set.
enum SurfaceFeature : unsigned {
  kLitFeature = 1 << 0,
  kTextureFeature = 1 << 1,
  kGlowFeature = 1 << 2,
  kGlowMapFeature = 1 << 3,
  kGlossFeature = 1 << 4,
  kBlendFeature = 1 << 5,
  kAddFeature = 1 << 6,
  kCutoutFeature = 1 << 7,
  kFogFeature = 1 << 8,
  kShadowFeature = 1 << 9,
  kSoftShadowFeature = 1 << 10,
  kProjectedFeature = 1 << 11,
  kDistantFeature = 1 << 12,  ///< Its vertices are directions: it lies behind everything.
  kSkyFeature = 1 << 13,      ///< Takes the sky's colour in the direction of each vertex.
  kOneLampFeature = 1 << 14,  ///< Times the number of lamps.
};

inline constexpr int kLampsPerSurface = 3;

/// The shader's `View` block, member for member. Colours of light are linear.
struct ViewUniforms {
  Mat4 toClip;
  Mat4 toShadow;
  Vec4 eye;
  Vec4 toLight;
  Vec4 lightColor;
  Vec4 ambientMean;
  Vec4 ambientRise;  ///< Added times the normal's y.
  Vec4 reflectionTint;
  Vec4 horizon;
  Vec4 zenith;
  Vec4 skyGlow;
  Vec4 toSun;
  Vec4 fogPlane;  ///< Its product with a position is the fog's share there.
  Vec4 shadow;    ///< x: a texel as a share of the map; y: metres to lift a point off its surface.
};

std::unique_ptr<Program> CompileSurfaceShader(unsigned features);

}  // namespace platform
