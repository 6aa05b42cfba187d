// The city: its blocks, park, plaza and port.
#pragma once

#include "content/world/kit/scenery.h"

namespace content::map {

inline constexpr float kKerbHeight = 0.14f;

/// The pavements and buildings go under `skyline`, which is never hidden; the park and the plaza
/// under `city`; lamps and street trees under `details`.
void BuildCity(GameObject& skyline, GameObject& city, GameObject& details);
void BuildPort(GameObject& parent);
/// A hidden lane across the bare quay from the street at that x, for when the port is hidden.
GameObject& BuildPortConnection(GameObject& parent, float x);

void AddPark(Scenery& s);
void AddPlaza(Scenery& s);

/// The raised pavements between the streets, with what stands on them.
std::vector<Area> CityBlocks();

inline constexpr Vec3 kPortRampSize{9, 3.6f, 18};
/// Each throws the car over a row of containers.
inline constexpr std::array<Site, 2> kPortRamps{{{{170, 0, -400}, 90}, {{-170, 0, -510}, -90}}};

}  // namespace content::map
