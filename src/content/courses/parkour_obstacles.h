// What stands on a parkour's deck, or moves across it. Each is placed at `pose`, on the middle of
// the deck and facing along it.
#pragma once

#include "content/courses/driving_line.h"

namespace content {

inline constexpr float kDeckThickness = 0.7f;  ///< Metres.

/// A striped block that stands on the deck.
void AddRoadBlock(GameObject& parent, const Pose& pose, Vec3 size);
/// A hammer that swings across a deck of that width. Gives its head.
Transform& AddHammer(GameObject& parent, const Pose& pose, float width, float side);
/// A slab that fills a gap, slides `travel` metres to the right and comes back. Gives the slab.
Transform& AddPlatform(GameObject& parent, const Pose& pose, Vec2 size, float travel);

}  // namespace content
