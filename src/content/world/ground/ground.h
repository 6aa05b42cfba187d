// What is always there, whichever regions are shown: land, sea, roads, lots and the map's limits.
#pragma once

#include "content/world/kit/scenery.h"

namespace content::map {

/// The terrain and the sea.
void BuildLand(GameObject& parent);
/// Every road and lot, with its markings.
void BuildRoads(GameObject& parent);
/// The walls in the mountains, and the zones that catch a car that sinks or falls.
void BuildLimits(GameObject& parent);
/// The plan that the minimap's camera sees.
void BuildMinimapPicture(GameObject& parent);

/// A zone that puts the car back at the nearest of `places`.
void AddRestartZone(GameObject& parent, Vec3 center, Vec3 size,
                    const std::vector<Ref<Transform>>& places);
/// The place in the middle of a road that lies so many metres along it, facing on.
Site SiteAlong(const Road& road, float metres);
float LengthOf(const Road& road);

}  // namespace content::map
