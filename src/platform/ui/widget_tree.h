// The one walk over every canvas that drawing, touching and listing share, so that they agree.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/system.h"
#include "platform/ui/canvas.h"

namespace platform {

class Control;
class Graphic;

/// A flat mapping from a widget's own space to pixels.
struct Affine {
  glm::mat2 axes{1};
  Vec2 origin;

  Vec2 operator()(Vec2 point) const { return axes * point + origin; }
  /// The upright box around `area` once it is mapped.
  Rect Box(const Rect& area) const;
};

/// A shown widget with everything that it inherits.
struct WidgetView {
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  Control* control = nullptr;
  Rect area;  ///< In its own space.
  Affine toPixels;
  Affine pressed;  ///< From those pixels to where they are drawn while a control above is held.
  Rect clip;       ///< In pixels.
  float alpha = 1;
  float shade = 1;
  bool touchable = true;
};

class WidgetTree : public System {
 public:
  using Visitor = std::function<void(const WidgetView&)>;

  void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
  /// Visits what can be seen in drawing order. `visit` must not change the scene.
  void Walk(const Visitor& visit);
  /// The control or blocking graphic that a finger at `pixel` would meet, found by the same walk
  /// in the reverse order; null for none.
  Widget* TopAt(Vec2 pixel);

  /// Fits the canvases to the screen.
  void BeginFrame() override;

 private:
  /// The canvases that are shown, in drawing order. Only for the walk that asks: it must not
  /// change the scene.
  std::vector<Canvas*> Shown();

  std::vector<Ref<Canvas>> canvases_;
};

/// Neither the control nor a group above it is disabled.
bool Responds(const Control& control);

}  // namespace platform
