// One camera's picture in one frame: where it looks from, and the light that falls there.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/gl/frame_buffer.h"
#include "platform/render/gl/frustum.h"
#include "platform/render/light.h"

namespace platform {

/// A spot or point light.
struct Lamp {
  Frustum reach;
  Vec3 position;
  float range = 0;
  std::array<Vec4, 3> uniforms;  ///< As the surface shader's `uLamps` takes them.

  bool Reaches(const Bounds& box) const {
    return DistanceTo(box, position) < range && reach.Touches(box);
  }
};

struct View {
  /// `fallback` lights a scene that has no environment.
  View(const Camera& viewer, const Environment& fallback, PixelSize pixels);

  const Camera& camera;
  const Environment& environment;
  PixelSize size;
  Pose pose;
  Mat4 toClip;
  Frustum frustum;
  const Light* sun = nullptr;
  std::vector<Lamp> lamps;  ///< Those that reach into the picture, nearest first.

  /// From the world to the shadow map's clip space, once the map is drawn.
  std::optional<Mat4> toShadow;
  float shadowTexel = 0;   ///< As a share of the map's side.
  float shadowMetres = 0;  ///< The map's side.

  bool ShowsSky() const { return camera.atmosphere && environment.sky && !camera.orthographic; }
  bool Foggy() const { return camera.atmosphere && environment.fog; }
};

/// Lighting is worked out on squared colours and its root shown: close to sRGB, and cheap.
inline Vec3 Linear(Color c) {
  return {c.r * c.r, c.g * c.g, c.b * c.b};
}
inline Vec4 Channels(Color c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace platform
