// The widgets of every canvas as a whole: drawn, touched and listed.
#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Control;
class Text;
struct Overlay;

/// Replaces the contents of `overlay` with everything that can be seen.
void BuildOverlay(Overlay& overlay);

/// The control or blocking graphic that a finger at `pixel` would meet; empty for none.
Ref<Widget> WidgetAt(Vec2 pixel);

/// What is shown, not transparent, and at least partly inside the screen and its masks, in drawing
/// order. Rectangles are whole, in pixels from the bottom left.
struct VisibleWidgets {
  struct ControlEntry {
    Ref<Control> control;
    Rect rect;
    bool enabled = false;
  };
  struct LabelEntry {
    Ref<Text> label;
    Rect rect;
  };

  std::vector<ControlEntry> controls;
  std::vector<LabelEntry> labels;

  static VisibleWidgets Collect();
};

}  // namespace platform
