// The shape of each car.
#pragma once

#include "content/cars/body/car_shape.h"

namespace content {

// road_cars.cpp
extern const CarShape kCoupe;
// A const at namespace scope stays private to its own .cpp unless an extern declaration comes
// first, so each design file includes this header before defining its cars.
extern const CarShape kHotHatch;
extern const CarShape kSaloon;
extern const CarShape kRallyWagon;

// heavy_cars.cpp
extern const CarShape kMuscle;
extern const CarShape kClassic;
extern const CarShape kPickup;
extern const CarShape kOffRoader;

// sports_cars.cpp
extern const CarShape kGrandTourer;
extern const CarShape kTrackCar;
extern const CarShape kSupercar;
extern const CarShape kHypercar;

}  // namespace content
