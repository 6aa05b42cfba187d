// The two regions outside the city.
#pragma once

#include <functional>

#include "content/world/kit/scenery.h"

namespace content::map {

/// A ramp, by its foot and its width, height and length.
struct Jump {
  Site site;
  Vec3 size;

  Vec3 Lip() const { return site.position + site.GetPose().rotation * Vec3(0, size.y, size.z); }
};

std::vector<Jump> HillJumps();
std::vector<Jump> DesertJumps();

void BuildHills(GameObject& root);
void BuildDesert(GameObject& root);

/// Calls `visit` with points of the land about `spacing` apart, neighbours one after another, and
/// leaves out cliffs and the verges of roads.
void Scatter(Rng& rng, const Area& area, float spacing, const std::function<void(Vec3)>& visit);

}  // namespace content::map
