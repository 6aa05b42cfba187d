// The places of the map that the game's rules act on.
#pragma once

#include "content/world/kit/scenery.h"
#include "content/world/map.h"

namespace content::map {

/// The garage and its yard. Gives its two triggers.
std::vector<Ref<GameObject>> BuildGarage(GameObject& parent);
/// Gives each station's trigger.
std::vector<Ref<Transform>> BuildGasStations(GameObject& parent);
std::vector<Ref<Transform>> BuildTutorialPoints(GameObject& parent);

/// The two gates, and the triggers that switch the regions.
void BuildGates(GameObject& parent);
/// The blocks that close both gates.
void BuildGateLocks(GameObject& root);

/// One of the scatterings of cash.
void BuildCashLayout(GameObject& root, int number);
void BuildDiamonds(GameObject& parent);
/// The loose and breakable things, in areas that show them only while the car is near.
std::vector<Ref<GameObject>> BuildDetailAreas(GameObject& parent);

}  // namespace content::map
