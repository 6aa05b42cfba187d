// How a surface looks. Materials are shared, and a change shows in the next frame.
#pragma once

#include <string_view>

#include "platform/render/cube_map.h"

namespace platform {

/// A surface's own colour is `color` x vertex colour x `texture`, except where said.
enum class Shading {
  kLit,    ///< Matt, under the sun, the ambient light and spot lights. The cheapest lit kind.
  kUnlit,  ///< Its own colour whatever the light.
  /// Lit, and glowing by `emission` x `intensity`: with the colours of `emissionMap` when there is
  /// one, otherwise in its own colour wherever the texture's and the vertices' alpha is high.
  kSelfIlluminated,
  /// Glossy and reflecting: paint, rims, chrome. `texture` is a vinyl, laid over the paint by its
  /// alpha and tinted by `overlayColor`. Dear for each pixel, so not for scenery.
  kCarPaint,
  kGlass,     ///< Reflecting, and see-through by the colour's alpha.
  kAdditive,  ///< Unlit and added to what lies behind, times its alpha: glows, flames, beams.
};

struct Material : Asset {
  Shading shading = Shading::kLit;
  Color color = kWhite;  ///< "_Color"
  TexturePtr texture;    ///< "_MainTex"
  Vec2 uvScale{1};
  Vec2 uvOffset;

  bool transparent = false;  ///< Blends lit and unlit surfaces by their alpha.
  float opacity = 1;         ///< "_Alpha": multiplies the alpha of whatever is blended.
  float alphaCutoff = 0;     ///< Above 0, pixels with less alpha are holes, but not in the shadow.
  bool doubleSided = false;
  bool fog = true;
  /// Above 0 for what lies flat on another surface (markings, skid marks): higher ones show on top.
  int decalOrder = 0;

  TexturePtr emissionMap;
  Color emission = kWhite;
  float intensity = 1;  ///< "_Intensity": 0 is off, 1 is its own colour, 2 is dazzling.

  Color overlayColor = kWhite;  ///< "_OverlayColor"; its alpha fades the vinyl.
  float metallic = 0;           ///< "_Metallic", 0..1.
  float glossiness = 0.8f;      ///< "_Glossiness" or "_ReflectionGlossiness": 0 matt, 1 a mirror.
  float reflectStrength = 1;    ///< "_ReflectStrength1": of the clear coat, 0 to about 2.
  CubeMapPtr cube;              ///< "_Cube"; without one, the environment's.

  // The fields above by their property names. An unknown name is logged as an error.
  void SetFloat(std::string_view property, float value);
  void SetColor(std::string_view property, Color value);
  void SetTexture(std::string_view property, TexturePtr value);
  void SetTexture(std::string_view property, CubeMapPtr value);

  /// Drawn after everything solid, far to near, and casts no shadow.
  bool Blended() const {
    return transparent || shading == Shading::kGlass || shading == Shading::kAdditive;
  }
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr MakeMaterial(Shading shading, Color color = kWhite, TexturePtr texture = nullptr);

}  // namespace platform
