// Shapes of scenery, whose bounds are asked for again and again at the same pose.
#pragma once

#include <btBulletCollisionCommon.h>

#include <bit>
#include <cstdint>

namespace platform {

/// A shape that keeps its bounds at the last pose it was asked about. A mesh or a height field
/// is asked for them by each part of each car near it, several times a step, and stands still.
template <class Shape>
class SteadyBounds final : public Shape {
 public:
  using Shape::Shape;

  void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
    if (!known_ || !SamePose(pose, pose_)) {
      Shape::getAabb(pose, low_, high_);
      pose_ = pose;
      known_ = true;
    }
    low = low_;
    high = high_;
  }
  void setLocalScaling(const btVector3& scaling) override {
    known_ = false;
    Shape::setLocalScaling(scaling);
  }
  void setMargin(btScalar margin) override {
    known_ = false;
    Shape::setMargin(margin);
  }

 private:
  /// Bit for bit, so that the bounds are always exactly those that the shape works out.
  static bool SamePose(const btTransform& a, const btTransform& b) {
    const auto same = [](const btVector3& u, const btVector3& v) {
      const auto differ = [&](int axis) {
        return std::bit_cast<std::uint32_t>(u[axis]) ^ std::bit_cast<std::uint32_t>(v[axis]);
      };
      return (differ(0) | differ(1) | differ(2)) == 0;
    };
    return same(a.getOrigin(), b.getOrigin()) && same(a.getBasis()[0], b.getBasis()[0]) &&
           same(a.getBasis()[1], b.getBasis()[1]) && same(a.getBasis()[2], b.getBasis()[2]);
  }

  mutable btTransform pose_;
  mutable btVector3 low_;
  mutable btVector3 high_;
  mutable bool known_ = false;
};

}  // namespace platform
