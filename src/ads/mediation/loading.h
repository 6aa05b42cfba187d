// What the loaders of both networks have in common.
#pragma once

#include <algorithm>

namespace ads {

/// The value of an ad that is not ready.
inline constexpr double kNotReady = -1;

/// Counts one more failed load, and returns the seconds of game time to wait: 2, 4, ... 64, 64.
inline float NextRetryDelay(int& attempts) {
  constexpr int kMaxDoublings = 6;
  ++attempts;
  return static_cast<float>(1 << std::min(attempts, kMaxDoublings));
}

}  // namespace ads
