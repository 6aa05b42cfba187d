// Eased changes of a value over time.
//
//   Tweens::Scale(*rect, 1, 0.3f).SetEase(Ease::kInOutBack).Real().OnComplete([this] { Hide(); });
//
// A tween reads its start value when its delay ends. It goes on while its target is hidden and
// dies with it. Of two tweens of one value, the later one writes last.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/transform.h"
#include "platform/tween/ease.h"

namespace platform {

enum class Loop { kOnce, kRestart, kPingPong };

/// A handle on a running tween; it does nothing once the tween has ended.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease) const;  ///< Out-quad unless set.
  Tween SetDelay(float seconds) const;
  Tween SetLoop(Loop loop) const;  ///< A looping tween never completes.
  Tween Real() const;              ///< Runs on real time in place of game time.
  Tween OnComplete(std::function<void()> call) const;
  /// Also dies with `owner`: for a callback that uses something the target may outlive.
  Tween OwnedBy(Ref<Object> owner) const;
  /// Ends the target's other tweens that were given the same `kind`, such as "move".
  Tween Replacing(std::string kind) const;

  bool Running() const;
  /// Stops where it is, without completing.
  void Kill() const;

 private:
  std::weak_ptr<State> state_;
};

struct Tweens {
  /// Calls `begin` when the delay ends, then `apply` each frame with the eased share, 0 to 1.
  static Tween Run(Ref<Object> target, float seconds, std::function<void(float)> apply,
                   std::function<void()> begin = {});

  /// Takes any value that `Mix` can blend from `get()` to `to`.
  template <class T, class Getter, class Setter>
  static Tween To(Ref<Object> target, Getter get, Setter set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    const auto apply = [=](float t) { set(t == 1 ? to : Mix(*from, to, t)); };
    return Run(target, seconds, apply, [=] { *from = get(); });
  }

  /// Hands `set` each value from `from` to `to`.
  static Tween Value(Ref<Object> target, float from, float to, float seconds,
                     std::function<void(float)> set);

  static Tween Move(Transform& target, Vec3 position, float seconds);
  static Tween MoveLocal(Transform& target, Vec3 position, float seconds);
  /// Along one axis only (0 x, 1 y, 2 z), leaving the others free.
  static Tween MoveAxis(Transform& target, int axis, float value, float seconds);
  static Tween MoveLocalAxis(Transform& target, int axis, float value, float seconds);
  /// Each Euler angle takes the shortest way.
  static Tween Rotate(Transform& target, Vec3 degrees, float seconds);
  static Tween RotateLocal(Transform& target, Vec3 degrees, float seconds);
  static Tween Scale(Transform& target, Vec3 scale, float seconds);
  static Tween Scale(Transform& target, float scale, float seconds);

  /// Like `Move` and `Rotate`, but a new one replaces the old one of its kind on that object.
  static Tween MoveTo(Transform& target, Vec3 position, float seconds);
  static Tween MoveToLocal(Transform& target, Vec3 position, float seconds);
  static Tween RotateTo(Transform& target, Vec3 degrees, float seconds);
  static Tween RotateToLocal(Transform& target, Vec3 degrees, float seconds);

  /// Stops every tween of `target` where it is.
  static void Kill(Ref<Object> target);
};

}  // namespace platform
