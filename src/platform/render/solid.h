// Cutting one solid out of another.
#pragma once

#include "platform/render/mesh.h"

namespace platform {

/// A closed mesh and where it stands.
struct Solid {
  const Mesh& mesh;
  Mat4 toWorld;
};

struct Subtraction {
  MeshPtr mesh;  ///< Closed, in the world's space.
  /// The triangles before this one are what is left of the first solid's surface, and the rest line
  /// the hollow.
  int firstHollowTriangle = 0;
};

/// `from` without `cutter`. Points within `tolerance` metres of a plane count as lying on it.
Subtraction Subtract(const Solid& from, const Solid& cutter, double tolerance);

}  // namespace platform
