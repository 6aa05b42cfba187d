// Finds controls by name, as far as a player could see and touch them.
#pragma once

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets.h"

namespace playtest {

/// The pixel at `share` of the control's rectangle, from its bottom left.
platform::Vec2 PointOn(const platform::Control& control, platform::Vec2 share);

/// Why a finger at `share` would not reach the control; empty when it would.
std::string Obstacle(const platform::VisibleWidgets::ControlEntry& entry, platform::Vec2 share);

/// "NAME#2" is the third visible control of that name, and a bare name is the first that can be
/// touched. Throws with the reason when a finger at `share` would not reach it.
platform::Control& FindTouchable(const std::string& name, platform::Vec2 share);

}  // namespace playtest
