// A view of the scene, drawn to the screen or into a texture, and the effects it can carry.
#pragma once

#include "platform/render/listed.h"
#include "platform/render/texture.h"

namespace platform {

class Environment;

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

/// Looks along its object's forward axis. Of the cameras without a target, the one of the highest
/// order fills the screen. When none is enabled, the last picture stays there with its effects.
class Camera : public Listed<Camera> {
 public:
  float fieldOfView = 60;  ///< Degrees from bottom to top.
  float nearClip = 0.3f;
  float farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  ///< Metres: half the view's height.
  LayerBits cullingMask = kEveryLayer;
  int order = 0;

  Color backgroundColor = Color::Hex(0x14161c);  ///< In a target, its alpha is kept.
  /// Shows the sky, the fog and, on the screen, shadows. Off for maps and cut-out previews.
  bool atmosphere = true;
  Ref<Environment> environment;  ///< Its own lighting, in place of the scene's.

  /// From `MakeRenderTarget`. It is redrawn only in frames in which something shows it.
  TexturePtr targetTexture;
  int redrawInterval = 1;  ///< Frames from one redraw of the target to the next.
  /// Whether its edges are smoothed by multisampling where the quality level asks for it.
  bool multisample = true;

  /// The camera that fills the screen, or filled it last.
  static Ref<Camera> Main();

  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  /// x and y run 0..1 from the bottom left; z is metres ahead of the camera, negative behind it.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  /// The same in pixels.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Ray ScreenPointToRay(Vec2 pixel) const;

  /// Has the target drawn once more in the next frame drawn, even if this is disabled by then.
  void Render();
  /// Hands over the cameras that have asked for that.
  static std::vector<Ref<Camera>> TakeRenderRequests();

  void OnDisable() override;

 private:
  Vec2 PixelSize() const;

  static inline Ref<Camera> lastOnScreen_;
};

/// A texture for a camera to draw into; widgets and materials show it like any other.
TexturePtr MakeRenderTarget(int width, int height);

/// Blurs the picture of its object's camera while it is enabled.
class BlurEffect : public Component {
 public:
  float blurSize = 3;  ///< 0..10.
};

/// Smears the edges of the picture outwards while it is enabled, for a sense of speed.
class MotionBlurEffect : public Component {
 public:
  float strength = 0.06f;  ///< The smear's length as a share of the way to the centre.
};

/// Darkens creases and contacts in the picture of its object's camera while it is enabled.
class AmbientOcclusionEffect : public Component {
 public:
  float radius = 0.5f;  ///< Metres.
  float intensity = 0.7f;
};

}  // namespace platform
