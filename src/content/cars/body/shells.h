// The two smooth shells of a car's right half: the hull up to the belt line, and the glasshouse.
#pragma once

#include "content/cars/body/car_shape.h"
#include "content/cars/body/skin.h"

namespace content {

/// The height of the hull's upper surface, and of the roof.
float DeckHeight(const CarShape& shape, float x, float z);
float RoofHeight(const CarShape& shape, float x, float z);
float CabinHalfWidth(const CarShape& shape);
float RoofHalfWidth(const CarShape& shape);

Skin LoftHull(const CarShape& shape);

struct CabinSkins {
  Skin windscreen;
  Skin rearWindow;
  Skin side;     ///< The side glass is cut from it.
  Skin pillars;  ///< The windscreen's, and the rails above the glass.
  Skin rearPillar;
  Skin roof;
  Outline footprint;  ///< In x and z; convex.
};

CabinSkins LoftCabin(const CarShape& shape);

}  // namespace content
