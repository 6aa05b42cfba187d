// The cars that drive the map's paved roads.
#pragma once

namespace world {
class GamePlayManager;
}

namespace content {

/// Builds "TrafficHolder".
void BuildTraffic(world::GamePlayManager& gpm);

}  // namespace content
