// Draws the running game with OpenGL ES 3.0. It reads the scene and changes nothing in it.
#pragma once

#include <memory>

#include "platform/render/overlay.h"

namespace platform {

/// How much is spent on each pixel: texture filtering, shadow edges and edge smoothing.
enum class RenderQuality { kLow, kMedium, kHigh };

/// What one frame drew, shadows, targets and widgets included.
struct RenderStats {
  int triangles = 0;
  int drawCalls = 0;
};

/// Needs a current GL context for as long as it lives. Only one exists at a time.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Works out what the main camera sees at `quality`, without drawing anything yet.
  void Plan(RenderQuality quality);
  /// Draws the planned main camera's shadow map. It may be called while the last frame is still
  /// drawing, for the driver to take the map in the meantime.
  void DrawShadowMap();
  /// Draws the cameras as planned and then `overlay` to the context's surface, which has the
  /// screen's size. Draws the shadow map first unless that was done since the plan.
  RenderStats Draw(const Overlay& overlay);
  /// Sets the drawing going without waiting for it.
  void Flush();
  /// Waits until the drawing is done.
  void Finish();
  /// The picture just drawn.
  Texture ReadScreen();

 private:
  class Passes;

  std::unique_ptr<Passes> passes_;
};

}  // namespace platform
