// Timed sequences: coroutines that a component starts and that the frame resumes.
//
// Pass a routine's arguments by value, and never make a capturing lambda a routine: both would be
// gone by the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

/// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct RoutineWait {
  enum class Clock { kFrame, kGame, kReal };
  Clock clock = Clock::kFrame;
  float seconds = 0;
};

/// The result type of a timed sequence. It does nothing until `Component::StartRoutine` takes it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(RoutineWait next) {
      wait = next;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) {
      handle_.destroy();
    }
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// `co_await NextFrame();`
inline RoutineWait NextFrame() {
  return {};
}
/// `co_await WaitSeconds(1);` in game time.
inline RoutineWait WaitSeconds(float seconds) {
  return {RoutineWait::Clock::kGame, seconds};
}
/// `co_await WaitRealSeconds(1);` whatever the time scale.
inline RoutineWait WaitRealSeconds(float seconds) {
  return {RoutineWait::Clock::kReal, seconds};
}

/// Names a started routine or a delayed call. It stays set after that has ended, until cleared.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::uint64_t id) : id_(id) {}

  explicit operator bool() const { return id_ != 0; }
  bool Running() const;
  /// Ends the task if it is still running.
  void Stop() const;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace platform
