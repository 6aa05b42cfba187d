// The tow truck and the pump attendant.
#pragma once

namespace world {
class GamePlayManager;
}

namespace content {

/// Both start hidden.
void BuildRoadsideHelp(world::GamePlayManager& gpm);

}  // namespace content
