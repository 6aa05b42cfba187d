// The starters that stand in the world, and the series that runs them back to back.
#pragma once

#include "world/prelude.h"

namespace world {

class Starters : public WorldConcern {
 public:
  using WorldConcern::WorldConcern;

  Ref<GameObject> eventsParent;
  /// What the boss picks from: the placed starters, or a series' models once that has begun.
  std::vector<Ref<GameObject>> listEvent;
  int numOfDriveMode = 0;  ///< The index of the series' current challenge.

  /// Places every starter at its saved level.
  void PlaceAll();
  /// Places one; nothing when its levels are exhausted.
  void Place(const std::string& eventType, const std::string& eventNo);
  /// Takes the starter of that trigger out of the world and off the list.
  void Remove(Ref<GameObject> trigger);

  /// Offers a listed starter, however far away it is.
  void RandomEvent();
  /// Starts the series' next challenge, or ends the series.
  void OpenDriveMode();

 private:
  void Choose(int index);
};

}  // namespace world
