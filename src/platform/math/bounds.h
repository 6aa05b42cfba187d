// An axis-aligned box.
#pragma once

#include <limits>

#include "platform/math/math.h"

namespace platform {

/// Empty until something is included.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point && !Empty(); }

  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  /// The box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
  }
};

}  // namespace platform
