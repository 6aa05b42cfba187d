// The state behind `Time` and `Random`. Internal to the runtime.
#pragma once

#include <optional>

#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace platform {

/// Durations are in seconds.
struct Clocks : System {
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double game = 0;
  double real = 0;
  double unstepped = 0;  ///< Game time that no physics step has covered yet.
  bool inStep = false;
  std::int64_t frame = 0;
  std::optional<DateTime> wallAtLaunch;  ///< Empty while the machine's clock is used.
  Rng random;
};

}  // namespace platform
