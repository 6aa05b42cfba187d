// A part of the runtime that lives as long as one run and takes part in the frame.
#pragma once

#include <memory>
#include <typeinfo>

namespace platform {

class System {
 public:
  /// Runs after every scene object has gone; systems end in the reverse order of their first use.
  virtual ~System() = default;

  /// First in the frame: input is handed to the scene.
  virtual void BeginFrame() {}
  /// Before the frame's physics steps, however many there are.
  virtual void BeforeSteps() {}
  /// Once a physics step, after the components' `FixedUpdate`.
  virtual void Step() {}
  /// After the frame's physics steps and before the components' `Update`.
  virtual void AfterSteps() {}
  /// After the updates, routines and delayed calls, and before the components' `LateUpdate`.
  virtual void Animate() {}
  /// Last in the frame, after destruction and any scene change.
  virtual void EndFrame() {}
  /// The app was sent to the background, or came back.
  virtual void OnSuspend(bool /*suspended*/) {}
};

namespace detail {

/// Keeps `system` for the rest of the run, and clears `slot` when it ends.
void AdoptSystem(std::unique_ptr<System> system, System** slot);

template <class T>
inline System* systemSlot = nullptr;

}  // namespace detail

namespace detail {

/// Out of line, so that the path taken every other time is short enough to be inlined.
template <class T>
[[gnu::noinline]] T& FirstSystemOf() {
  AdoptSystem(std::make_unique<T>(), &systemSlot<T>);
  return static_cast<T&>(*systemSlot<T>);
}

}  // namespace detail

/// This run's one `T`, made on first use. Main thread only.
template <class T>
T& SystemOf() {
  System* const system = detail::systemSlot<T>;
  return system ? static_cast<T&>(*system) : detail::FirstSystemOf<T>();
}

}  // namespace platform
