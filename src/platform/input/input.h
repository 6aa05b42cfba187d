// Fingers, keys and tilt. The host feeds them at any time; the game sees them from the next frame.
// Positions are pixels from the bottom left. Keys go by SDL's names without spaces ("LeftShift"),
// in any case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace platform {

/// What the host, or a test, reports.
struct InputFeed {
  static constexpr int kMouseFinger = -1;  ///< The left button is one finger.

  static void FingerDown(int finger, Vec2 position);
  /// Also for the mouse while its button is up.
  static void FingerMove(int finger, Vec2 position);
  static void FingerUp(int finger);
  /// Relative motion in pixels, y up; it goes on while the pointer is locked.
  static void MouseMotion(Vec2 pixels);
  /// Repeats of a held key are ignored.
  static void Key(std::string_view name, bool down);
  /// In g.
  static void Acceleration(Vec3 acceleration);
  /// Lifts every finger and key without clicking anything: the window lost the focus.
  static void ReleaseAll();

  /// The strongest pulse asked for since the last call, 0..1; 0 for none.
  static float TakeHapticPulse();
};

struct InputEvent {
  enum class Kind { kFingerDown, kFingerMove, kFingerUp, kKeyDown, kKeyUp, kReleaseAll };

  Kind kind = Kind::kReleaseAll;
  int finger = 0;
  Vec2 position;
  std::string key;  ///< In lower case.
};

/// What the game reads.
struct Input {
  /// Where a finger or the mouse last was. A control knows its own finger: `Control::Pointer`.
  static Vec2 Pointer();
  /// This frame's mouse motion, a unit for every ten pixels.
  static Vec2 MouseDelta();

  static bool Key(std::string_view name);
  /// The key went down in this frame.
  static bool KeyDown(std::string_view name);

  /// "Horizontal" or "Vertical", from the arrows and W, A, S, D, or "Jump", from the space
  /// bar: -1, 0 or 1.
  static float AxisRaw(std::string_view name);
  /// The same, reached over a third of a second.
  static float Axis(std::string_view name);

  /// In g. The steering keys add to x, so they stand in for a missing accelerometer.
  static Vec3 Acceleration();

  /// Asks the host for one haptic pulse, 0..1.
  static void HapticPulse(float amplitude = 1);
  /// Asks the host to hide the mouse and keep it in the window.
  static void SetPointerLocked(bool locked);
  static bool PointerLocked();

  /// This frame's events, in order.
  static const std::vector<InputEvent>& Events();
  /// The form in which events name a key.
  static std::string KeyName(std::string_view name);
};

}  // namespace platform
