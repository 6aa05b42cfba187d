// What shows a challenge to the player: starters, speed cameras and the travelling checkpoint.
#pragma once

#include "world/challenge/event_properties.h"

#include "content/prelude.h"

namespace content {

/// The colour of everything that belongs to that type of challenge.
Color ChallengeColor(std::string_view eventType);
/// The path of the type's badge: its icon on a disc of its colour.
std::string ChallengeBadgePath(std::string_view eventType);

/// The icons under "Events/Icons/", and the three checkpoints.
void RegisterMarkers();

/// A lit pad with a sign and a beam over it, standing on `root`.
void BuildStarter(GameObject& root, const world::EventValues& terms);
/// A gantry over a road `width` metres wide that runs along the root's z.
void BuildSpeedCamera(GameObject& root, const world::EventValues& terms, float kmh, float width);

}  // namespace content
