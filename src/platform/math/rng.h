// A small seeded generator that gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace platform {

/// Content and effects keep one of their own, so that they never disturb the game's `Random`.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 1) : state_(seed) {}

  /// SplitMix64.
  std::uint64_t Next() {
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  /// In [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// From `low` up to but not including `end`; `low` when that range is empty.
  int Int(int low, int end) {
    return end <= low ? low : low + static_cast<int>(Next() % static_cast<unsigned>(end - low));
  }
  bool Chance(float probability) { return Value() < probability; }

  /// One of `items`, which must not be empty.
  template <class List>
  const auto& Pick(const List& items) {
    return items[Int(0, static_cast<int>(std::size(items)))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace platform
