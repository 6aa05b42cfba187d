// The little landscapes at the foot of the map's region cards.
#pragma once

#include "content/ui/kit.h"

namespace content::garage_screens {

enum class Region { kCity, kOffRoad, kDesert };

/// Covers the whole of `tile`, a card of the given size, in shades of its own `color`. What lies
/// below 190 units is dark enough to carry white lettering.
void RegionArt(ui::Node tile, Vec2 size, Region region, Color color);

/// A faint street plan across the whole of `screen`, behind whatever it holds.
void StreetPlan(ui::Node screen);

}  // namespace content::garage_screens
