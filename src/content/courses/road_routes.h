// Ways over the map's roads, and places beside them.
#pragma once

#include "content/world/layout.h"

namespace content {

/// A place on the middle of a road, facing along it.
struct RoadPlace {
  Pose pose;
  const layout::Road* road = nullptr;
};

RoadPlace NearestRoadPlace(Vec2 point);
/// Goes on along the road from the junction `node`, with corners for `RoundOff`. Nothing but a
/// junction itself lies within twice `kJunctionReach` of it.
void AppendRoad(Path& corners, const layout::Road& road, int node);
/// The junction at the road's other end.
int FarEnd(const layout::Road& road, int node);
/// The corners of the way through the junctions at these places.
Path CornersThrough(const Outline& junctions);

/// Metres before a junction at which a turn begins.
inline constexpr float kJunctionReach = 19;

}  // namespace content
