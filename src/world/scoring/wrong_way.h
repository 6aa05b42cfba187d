// Notices when the car, in a drift challenge, is leaving its checkpoint behind.
#pragma once

#include "world/prelude.h"

namespace world {

class WrongWay : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  static constexpr float kFarAway = 1'000'000;

  Ref<GameObject> wrongWayParent;  ///< The sign.
  bool activateWrongWay = false;
  bool wrongWay = false;

  // Metres.
  float distanceFromCheckpoint = 0;
  float closestDistance = kFarAway;
  float wrongWayDistance = 0;
  bool wrongWayStarted = false;
  Vec3 wrongWayStartedPosition;

  /// Begins afresh, for another checkpoint.
  void Reset();
  /// Ends the watch and hides the sign.
  void Stop();
  void Update();
};

}  // namespace world
