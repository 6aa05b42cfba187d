// The open world itself: sky, land, roads, the three regions and all that stands in them.
#pragma once

#include <vector>

#include "content/prelude.h"

namespace world {
class GamePlayManager;
class MenuController;
}  // namespace world

namespace content {

/// The layer that only the minimap's camera sees. The roads' picture lies level, just below y = 0.
inline constexpr int kMinimapLayer = 20;

/// What the guiding marker leads to.
struct MapPlaces {
  std::vector<Ref<Transform>> tutorialPoints;
  std::vector<Ref<Transform>> gasStations;
};

/// Registers the models that the world places by their paths.
void RegisterMap();
MapPlaces BuildMap(world::GamePlayManager& gpm, world::MenuController& mc);

}  // namespace content
