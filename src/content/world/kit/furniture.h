// The things that stand in more than one part of the map.
#pragma once

#include "content/world/kit/scenery.h"

namespace content::map {

void AddBroadleaf(Scenery& s, MeshBuilder& into, Vec3 base, float height, Color leaves);
void AddPine(Scenery& s, Vec3 base, float height);
void AddPalm(Scenery& s, Vec3 base, float height);
void AddBoulder(Scenery& s, Vec3 base, float radius, Color color);

/// A patch of light that fades towards its rim, lying level.
void AddLightPool(MeshBuilder& glow, Vec3 center, float radius, Color color);
/// Its arm reaches out along the yaw.
void AddStreetLamp(Scenery& s, Vec3 base, float yaw);
/// A board on two posts, read by someone who looks along the yaw.
void AddSignboard(Scenery& s, const Site& site, const std::string& text, Color color);
/// A kicker that curves up from the site along its yaw; `size` is width, height and length.
void AddRamp(Scenery& s, const Site& site, Vec3 size, Color color);
/// A ring of light on the ground with an icon over it.
GameObject& AddBeacon(GameObject& parent, float radius, Color color, const std::string& icon);

}  // namespace content::map
