// Vectors, rotations and scalar helpers. Space is left-handed: x right, y up, z forward; metres
// and degrees. Positive yaw turns right and positive pitch looks down.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// All start as zero, or as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kKmhPerMps = 3.6f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// A position with a rotation.
struct Pose {
  Vec3 position;
  Quat rotation;
};

inline float Clamp(float value, float low, float high) {
  return value < low ? low : std::min(value, high);
}
inline float Clamp01(float value) {
  return Clamp(value, 0, 1);
}

/// From `a` at 0 to `b` at 1, going on beyond both.
template <class T>
T Mix(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
inline Quat Mix(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, t);
}

/// `Mix` with `t` held to 0..1.
inline float Lerp(float a, float b, float t) {
  return Mix(a, b, Clamp01(t));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return Mix(a, b, Clamp01(t));
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return Mix(a, b, Clamp01(t));
}
inline Quat Slerp(Quat a, Quat b, float t) {
  return Mix(a, b, Clamp01(t));
}

/// Where `value` lies between `a` and `b`, held to 0..1.
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}
inline float MoveTowards(float from, float to, float maxStep) {
  return from + Clamp(to - from, -maxStep, maxStep);
}
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
inline float LerpAngle(float from, float to, float t) {
  return from + DeltaAngle(from, to) * Clamp01(t);
}
/// To the nearest integer, halves to the even neighbour.
inline int RoundToInt(float value) {
  return static_cast<int>(std::lrint(value));
}

/// The unit vector along `v`, or zero when `v` has no length.
Vec3 Normalized(Vec3 v);
/// `v` without its vertical part.
inline Vec3 Flat(Vec3 v) {
  return {v.x, 0, v.z};
}
/// The unsigned angle between two vectors; 0 when either has no length.
float AngleBetween(Vec3 a, Vec3 b);
/// The yaw that faces along `direction`, in (-180, 180].
inline float YawOf(Vec3 direction) {
  return std::atan2(direction.x, direction.z) * kRadToDeg;
}
bool IsFinite(Vec3 v);

/// Applies z (roll), then x (pitch), then y (yaw).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
  return Euler(Vec3(x, y, z));
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// No rotation when `axis` has no length.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`, keeping +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace platform
