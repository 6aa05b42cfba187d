// What surrounds a scene's objects: ambient light, fog, the sky and what gloss reflects.
#pragma once

#include <optional>

#include "platform/render/cube_map.h"
#include "platform/scene/component.h"

namespace platform {

class Light;

/// The sky above the horizon, which itself has the fog's colour.
struct SkyLook {
  Color zenith = Color::Hex(0x2f74dd);
  Color glow = kBlack;  ///< Added around the sun, most of all near the horizon.
  Vec3 toSun = kUp;
  Color sunDisc = kWhite;
  Vec3 toMoon = -kUp;
  Color cloudLight = kWhite;
  Color cloudShade = Color::Hex(0xb9c8e2);
  float cloudYaw = 0;  ///< Degrees the clouds have drifted.
  float stars = 0;     ///< 0..1, and the moon with them.
};

class Environment : public Component {
 public:
  Color ambientSky = Color::Hex(0x9aa8c4);     ///< On what faces up.
  Color ambientGround = Color::Hex(0x77726e);  ///< On what faces down.

  bool fog = false;
  Color fogColor = Color::Hex(0xc4dcf2);
  float fogStart = 0.2f;  ///< A share of the camera's far clip, at which the fog is complete.

  std::optional<SkyLook> sky;  ///< Without one, the camera's background colour.

  CubeMapPtr reflection;          ///< For materials without their own; none is the outdoors.
  Color reflectionTint = kWhite;  ///< Multiplies every reflection, so that night dims them.

  Ref<Light> sun;             ///< When empty, any directional light on the camera's layers.
  float shadowDistance = 60;  ///< Metres from the camera; less gives sharper shadows.

  /// The open scene's, made on first use and gone with the scene.
  static Environment& Current();
  /// The open scene's, if anything has asked for it.
  static Ref<Environment> Existing() { return current_; }

 private:
  static inline Ref<Environment> current_;
};

}  // namespace platform
