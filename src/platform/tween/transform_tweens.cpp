/*
 * Builds the tweens that move, turn and scale a transform. The public functions pick a Property, a
 * pair of getter and setter, and pass it to a helper for a whole vector, a single axis or angles.
 * The helper wraps it in lambdas for Tweens::To, which reads the start when the tween begins and
 * then sets blended values. MoveTo, RotateTo and their local forms also tag the tween, so that it
 * ends earlier ones of its kind.
 */
#include "platform/tween/tween.h"

namespace platform {
namespace {

/// One vector-valued property of a transform.
struct Property {
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Property kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// World and local variants share a kind, since both drive the same transform: MoveToLocal also
// ends a running MoveTo.
constexpr char kMoveKind[] = "move";
constexpr char kRotateKind[] = "rotate";

// The lambdas may hold `target` by reference, because a tween never outlives its target.

Tween TweenVector(Transform& target, Property property, Vec3 to, float seconds) {
  const auto get = [&target, property] { return (target.*property.get)(); };
  const auto set = [&target, property](Vec3 value) { (target.*property.set)(value); };
  return Tweens::To(target, get, set, to, seconds);
}

Tween TweenAxis(Transform& target, Property property, int axis, float to, float seconds) {
  const auto get = [&target, property, axis] { return (target.*property.get)()[axis]; };
  const auto set = [&target, property, axis](float value) {
    // Read again at each step, so changes that something else makes to the other two axes are
    // kept.
    Vec3 vector = (target.*property.get)();
    vector[axis] = value;
    (target.*property.set)(vector);
  };
  return Tweens::To(target, get, set, to, seconds);
}

Tween TweenAngles(Transform& target, Property property, Vec3 to, float seconds) {
  // Starts from the same angles, but counted to within half a turn of the goal.
  const auto get = [&target, property, to] {
    const Vec3 now = (target.*property.get)();
    // From 350 to 10 the DeltaAngle is 20, so the start becomes 10 - 20 = -10 and the turn covers
    // 20 degrees forward instead of 340 back.
    return to - Vec3(DeltaAngle(now.x, to.x), DeltaAngle(now.y, to.y), DeltaAngle(now.z, to.z));
  };
  const auto set = [&target, property](Vec3 value) { (target.*property.set)(value); };
  return Tweens::To(target, get, set, to, seconds);
}

}  // namespace

Tween Tweens::Move(Transform& target, Vec3 position, float seconds) {
  return TweenVector(target, kPosition, position, seconds);
}

Tween Tweens::MoveLocal(Transform& target, Vec3 position, float seconds) {
  return TweenVector(target, kLocalPosition, position, seconds);
}

Tween Tweens::MoveAxis(Transform& target, int axis, float value, float seconds) {
  return TweenAxis(target, kPosition, axis, value, seconds);
}

Tween Tweens::MoveLocalAxis(Transform& target, int axis, float value, float seconds) {
  return TweenAxis(target, kLocalPosition, axis, value, seconds);
}

Tween Tweens::Rotate(Transform& target, Vec3 degrees, float seconds) {
  return TweenAngles(target, kAngles, degrees, seconds);
}

Tween Tweens::RotateLocal(Transform& target, Vec3 degrees, float seconds) {
  return TweenAngles(target, kLocalAngles, degrees, seconds);
}

Tween Tweens::Scale(Transform& target, Vec3 scale, float seconds) {
  return TweenVector(target, kScale, scale, seconds);
}

Tween Tweens::Scale(Transform& target, float scale, float seconds) {
  return Scale(target, Vec3(scale), seconds);
}

Tween Tweens::MoveTo(Transform& target, Vec3 position, float seconds) {
  // The old tween ends at this call, not when a delay set on the new one runs out. Plain Move
  // tweens are not given this kind and go on.
  return Move(target, position, seconds).Replacing(kMoveKind);
}

Tween Tweens::MoveToLocal(Transform& target, Vec3 position, float seconds) {
  return MoveLocal(target, position, seconds).Replacing(kMoveKind);
}

Tween Tweens::RotateTo(Transform& target, Vec3 degrees, float seconds) {
  return Rotate(target, degrees, seconds).Replacing(kRotateKind);
}

Tween Tweens::RotateToLocal(Transform& target, Vec3 degrees, float seconds) {
  return RotateLocal(target, degrees, seconds).Replacing(kRotateKind);
}

}  // namespace platform
