// The ways in which the car is put back on the road.
#pragma once

#include "world/prelude.h"

namespace world {

/// Metres above its place from which a car is let down, so that it never starts inside the ground.
inline constexpr Vec3 kDropHeight{0, 3, 0};

class Recovery : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  // No jump is scored while either is set; both end when the car stands on its four wheels.
  bool restartingCar = false;
  bool resetingCar = false;
  bool justMoved = false;

  /// The car stands on all four wheels.
  void OnWheels();
  /// Stops the car a frame from now, after whatever has just placed it.
  Routine KeepCarSamePlace();
  /// Fades out, and puts the car at that place a second later.
  void RestartZone(Ref<Transform> restartTransform);
  /// Puts the car back on its wheels, unless it is flying freely.
  void ResetCar();
  /// Both open the scene afresh.
  void RestartGameButton();
  void RestartFull() { RestartGameButton(); }

 private:
  Routine RestartZoneCar(Pose place);
  Routine RestartGame();

  TaskHandle restarting_;
};

}  // namespace world
