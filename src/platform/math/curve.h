// A function of one number, given by points joined with straight lines.
#pragma once

#include <vector>

#include "platform/math/math.h"

namespace platform {

struct Curve {
  std::vector<Vec2> points;  ///< In rising x.

  /// Level beyond the first and last points; 0 without any.
  float Evaluate(float x) const {
    if (points.empty()) {
      return 0;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (x < points[i].x) {
        return Lerp(points[i - 1].y, points[i].y, InverseLerp(points[i - 1].x, points[i].x, x));
      }
    }
    return points.back().y;
  }
};

}  // namespace platform
