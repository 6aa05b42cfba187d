// The volume that a projection takes in, for culling.
#pragma once

#include <array>

#include "platform/math/bounds.h"

namespace platform {

class Frustum {
 public:
  /// `toClip` takes the world to clip space.
  explicit Frustum(const Mat4& toClip = Mat4(1)) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
      // The two planes where this clip coordinate reaches -w and +w.
      const std::size_t pair = static_cast<std::size_t>(axis) * 2;
      planes_[pair] = rows[3] + rows[axis];
      planes_[pair + 1] = rows[3] - rows[axis];
    }
  }

  /// May be true for a box just outside a corner.
  bool Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
      return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};

/// 0 inside the box.
inline float DistanceTo(const Bounds& box, Vec3 point) {
  return glm::distance(point, glm::clamp(point, box.min, box.max));
}

}  // namespace platform
