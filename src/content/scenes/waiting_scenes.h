// The two scenes in which the player waits: the splash and the loading screen.
#pragma once

namespace content {

void RegisterWaitingScenes();

}  // namespace content
