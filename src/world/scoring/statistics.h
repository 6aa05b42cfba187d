// The distances of this drive, and the saved totals that they are added to.
#pragma once

#include "world/prelude.h"

namespace world {

class Statistics : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  // Kilometres since the scene opened. Driving in a challenge does not count.
  float driveKM = 0;
  float driftKM = 0;
  float jumpKM = 0;
  // The saved totals as the scene found them.
  float startedDriveKM = 0;
  float startedCarDriveKM = 0;
  float startedDriftKM = 0;
  float startedJumpKM = 0;

  Vec3 lastCarPosition;
  Vec3 currentCarPosition;
  int totalCollectedCash = 0;

  /// Counts the way since the last call, and burns its fuel.
  void UpdateDriveKM();
  /// Counts on from where the car is now.
  void ForgetDistance();
  /// Moves the car without that counting as driven, or as a jump.
  void CarryCar(const Pose& to);
  /// May be called any number of times: nothing is counted twice.
  void SaveCurrentValues() const;
  void SaveGame() const;

  void Awake();
  void Start();
};

}  // namespace world
