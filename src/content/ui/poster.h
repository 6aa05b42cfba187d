// The picture behind the splash and the loading screen, and the game's logo.
#pragma once

#include "content/ui/layout.h"

namespace content::ui {

/// Covers the screen: a car speeding past the city at sunset. The lowest 230 units are plain road,
/// for a bar and some lettering.
RectTransform& Poster(Node parent);

inline constexpr Vec2 kLogoSize{900, 290};

/// Scaled to the width of `place`.
RectTransform& Logo(Node parent, const Placement& place);

}  // namespace content::ui
