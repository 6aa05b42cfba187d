/*
 * Draws, finds and lists the widgets of all canvases through the shared `WidgetTree`.
 * `BuildOverlay` and `VisibleWidgets::Collect` each filter its walk, the first with a margin
 * around every widget and the second without. `WidgetAt` asks it for the topmost widget at a
 * pixel.
 */
#include "platform/ui/widgets.h"

#include "platform/render/overlay.h"
#include "platform/ui/control.h"
#include "platform/ui/paint/flat_brush.h"
#include "platform/ui/paint/glyph_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tree.h"

namespace platform {
namespace {

constexpr float kOverhangPixels = 64;  ///< Glows and shadows reach this far beyond a rectangle.

bool Shows(const WidgetView& view, float margin = 0) {
  const Rect box = view.toPixels.Box(view.area);
  // With a margin of 64, a box that ends 40 pixels left of the clip still counts; with 0 it does
  // not.
  return !Rect{box.min - margin, box.max + margin}.Within(view.clip).Empty();
}

}  // namespace

void BuildOverlay(Overlay& overlay) {
  overlay.vertices.clear();
  overlay.indices.clear();
  overlay.batches.clear();
  SystemOf<GlyphAtlas>().Trim();
  SystemOf<WidgetTree>().Walk([&overlay](const WidgetView& view) {
    if (!view.graphic || view.graphic->color.a <= 0 || !Shows(view, kOverhangPixels)) {
      return;
    }
    // Maps to pixels first and then applies the pressed look, while the test above goes by the
    // unpressed place.
    const Affine drawn{view.pressed.axes * view.toPixels.axes, view.pressed(view.toPixels.origin)};
    const Color inherited{view.shade, view.shade, view.shade, view.alpha};
    FlatBrush brush(overlay, drawn, view.clip, inherited);
    view.graphic->Draw(brush, view.area);
  });
}

Ref<Widget> WidgetAt(Vec2 pixel) {
  return SystemOf<WidgetTree>().TopAt(pixel);
}

VisibleWidgets VisibleWidgets::Collect() {
  VisibleWidgets visible;
  SystemOf<WidgetTree>().Walk([&visible](const WidgetView& view) {
    if (!Shows(view)) {
      return;
    }
    const Rect box = view.toPixels.Box(view.area);
    if (view.control) {
      visible.controls.push_back({view.control, box, Responds(*view.control)});
    }
    auto* label = ComponentAs<Text>(view.graphic);
    if (label && label->color.a > 0) {
      visible.labels.push_back({label, box});
    }
  });
  return visible;
}

}  // namespace platform
