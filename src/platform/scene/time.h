// The game's three clocks and its random numbers. Everything that varies comes from here, so one
// seed and one list of inputs give one result.
#pragma once

#include "platform/base/date_time.h"
#include "platform/math/rng.h"

namespace platform {

struct Time {
  static constexpr float kFixedStep = 0.02f;  ///< Seconds of game time in a physics step.

  /// Seconds of game time in this frame; inside a physics step, that step's length.
  static float Delta();
  /// Seconds of real time in this frame.
  static float RealDelta();
  /// Seconds of game time since launch.
  static double Game();
  /// Seconds of real time since launch.
  static double Real();
  /// How far this frame lies beyond the last physics step, as a share of a step.
  static float StepFraction();
  static std::int64_t Frame();

  static float Scale();
  /// Takes effect from the next frame; a scale of 0 also ends this frame's physics steps.
  static void SetScale(float scale);

  /// The wall clock.
  static DateTime Now();
  /// Sets the wall clock, which from then on moves with real time in place of the machine's.
  static void SetNow(DateTime now);
};

/// The game's own random numbers: `Random().Int(0, 5)`.
Rng& Random();

}  // namespace platform
