// The panel in which a screen shows a native ad.
#pragma once

#include "ads/native/native_ui.h"
#include "content/ui/layout.h"

namespace content {

inline constexpr Vec2 kNativePanelSize{720, 150};

/// Starts hidden, and stays so unless there is an ad for it. `place` should be `kNativePanelSize`.
/// With `checkEndNAtive`, closing the panel replaces an ad that has grown old.
ads::NativeUI& NativePanel(ui::Node parent, const Placement& place, bool checkEndNAtive = true);

}  // namespace content
