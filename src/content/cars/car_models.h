// The cars as objects: the drivable models, and cars in colours of their own to look at.
#pragma once

#include "content/cars/car_table.h"

namespace content {

/// The parts of a car that move.
struct DisplayCar {
  Ref<GameObject> body;
  WheelObjects wheels;   ///< Each stands at its hub and turns about x.
  Ref<GameObject> door;  ///< The left one, if asked for: a positive yaw swings it open.
};

struct DisplayOptions {
  std::string vinyl = "Plain/000";  ///< Below "Vinyls/".
  bool openingDoor = false;
};

/// Builds a complete car without physics under `parent`, with y = 0 on the ground. Its materials
/// are its own, so the player's paint never changes it: computer racers and cut-scenes.
DisplayCar AddDisplayCar(GameObject& parent, const CarEntry& car, Color paint,
                         const DisplayOptions& options = {});

/// Registers the cars with their materials, wheels, vinyls and effects.
void RegisterCars();

}  // namespace content
