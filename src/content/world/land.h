// The shape of the land under and around the map.
#pragma once

#include "content/world/layout.h"

namespace content::layout {

/// The land is sampled on a grid of this many metres, over this area.
inline constexpr float kLandCell = 8;
inline constexpr Area kLand{{0, -40}, {2880, 1200}};
/// Metres that the bare land lies below `GroundHeight`, so that it never shows through a road.
inline constexpr float kLandSink = 0.12f;
inline constexpr float kSeaLevel = -2.2f;
/// Metres to either side of the road for which a ridge is open at its gate.
inline constexpr float kPassHalfWidth = 11;

/// The long, gentle rise and fall that the trails follow; 0 outside the hills.
float Swell(Vec2 point);
/// The point of the bare land at that x and z.
Vec3 OnLand(Vec2 point);
/// 0 up to `from` and 1 from `to` on, eased between.
float Ramp(float from, float to, float value);
Area ForecourtOf(const Site& station);

}  // namespace content::layout
