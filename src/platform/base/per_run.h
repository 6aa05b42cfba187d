// Static state that starts afresh with every run of the game, even several in one process.
#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Registers `reset` to be called whenever a runtime starts or ends. Returns true, so that it can
/// initialise a static.
bool ResetWithEachRun(std::function<void()> reset);

/// Calls everything registered with `ResetWithEachRun`.
void ResetRunState();

/// A static value that returns to its initial value with each run:
/// `static inline PerRun<bool> pressed{false};`
template <class T>
class PerRun {
 public:
  PerRun() : PerRun(T{}) {}
  explicit PerRun(T initial) : value_(initial) {
    ResetWithEachRun([this, initial] { value_ = initial; });
  }
  PerRun(const PerRun&) = delete;

  PerRun& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

}  // namespace platform
