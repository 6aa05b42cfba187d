// Flat polygons, given by their corners in order.
#pragma once

#include <array>
#include <vector>

#include "platform/math/math.h"

namespace platform {

/// Positive when the outline runs anticlockwise.
float SignedArea(const std::vector<Vec2>& outline);
/// Triangles that fill a simple outline, wound as it is.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace platform
