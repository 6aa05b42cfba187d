// A shape of scenery that can tell that a box holds none of its triangles without walking them.
#pragma once

#include <LinearMath/btVector3.h>

namespace platform {

class SurveyedShape {
 public:
  /// Whether Bullet's walk over the triangles in the box, in the shape's own space, would find
  /// none. False whenever it cannot be sure.
  virtual bool ClearUnder(const btVector3& low, const btVector3& high) const = 0;

 protected:
  ~SurveyedShape() = default;
};

}  // namespace platform
