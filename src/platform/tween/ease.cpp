/*
 * Turns a share of time into a share of motion by indexing a table of glm curves with the Ease
 * value, so the enum and the table must change together.
 */
#include "platform/tween/ease.h"

#include <array>
#include <glm/gtx/easing.hpp>

namespace platform {
namespace {

/// In the order of `Ease`.
constexpr std::array<float (*)(const float&), 13> kCurves = {
    glm::linearInterpolation<float>, glm::quadraticEaseIn<float>, glm::quadraticEaseOut<float>,
    glm::quadraticEaseInOut<float>,  glm::cubicEaseIn<float>,     glm::cubicEaseOut<float>,
    glm::cubicEaseInOut<float>,      glm::sineEaseInOut<float>,   glm::exponentialEaseOut<float>,
    glm::backEaseIn<float>,          glm::backEaseOut<float>,     glm::backEaseInOut<float>,
    glm::bounceEaseOut<float>,
};

}  // namespace

float Eased(Ease ease, float t) {
  // Skipping the curves here makes the ends exact and keeps t inside the range that glm asserts.
  if (t <= 0 || t >= 1) {
    return t <= 0 ? 0 : 1;
  }
  return kCurves[static_cast<std::size_t>(ease)](t);
}

}  // namespace platform
