/*
 * Sets time back to normal speed, then has the manager create the car at `carPosition`.
 */
#include "world/arena/arena_manager.h"

#include "core/the_manager.h"

namespace world {

void ArenaManager::Awake() {
  Time::SetScale(1);
  TheManager.CreateCarForGamePlay(carPosition);
}

}  // namespace world
