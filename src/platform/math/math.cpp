#include "platform/math/math.h"

namespace platform {
namespace {

constexpr float kTinyLengthSquared = 1e-12f;
/// Beyond this sine of the pitch, yaw and roll turn about one axis and cannot be told apart.
constexpr float kGimbalLockSine = 0.999999f;

/// The same as `glm::angleAxis`. Most turns are about one axis, and the sine and cosine of no turn
/// are exact (sin(±0) is ±0 and cos(0) is 1), so they are not worked out.
[[gnu::always_inline]] inline Quat TurnAbout(float radians, Vec3 axis) {
  const float half = radians * 0.5f;
  return half == 0 ? Quat(1, axis * half) : glm::angleAxis(radians, axis);
}

}  // namespace

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped < length && wrapped >= 0 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v) {
  const float lengthSquared = glm::dot(v, v);
  return lengthSquared > kTinyLengthSquared ? v / std::sqrt(lengthSquared) : Vec3();
}

float AngleBetween(Vec3 a, Vec3 b) {
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg;
}

bool IsFinite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return TurnAbout(radians.y, kUp) * TurnAbout(radians.x, kRight) * TurnAbout(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0];
  const Vec3 up = axes[1];
  const Vec3 forward = axes[2];
  Vec3 radians(std::atan2(-forward.y, std::hypot(forward.x, forward.z)), 0, 0);
  if (std::abs(forward.y) < kGimbalLockSine) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, up.y);
  } else {
    radians.y = std::atan2(-right.z, right.x);
  }
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) {
    return {};
  }
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3()) {
    x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? kForward * -z.y + kUp * z.x : kUp, z));
  }
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace platform
