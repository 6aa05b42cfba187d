// What the game may ask of the app and the screen around it.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/math/math.h"

namespace platform {

/// Hands work to the main thread, where it runs at the start of the next frame. Copy one to any
/// thread; what is posted after its run has ended is dropped.
class MainThread {
 public:
  struct Queue;

  /// The running game's main thread. Call this one on the main thread.
  static MainThread Current();
  void Post(std::function<void()> work) const;

 private:
  std::shared_ptr<Queue> queue_;
};

struct Application {
  /// Ends the run after this frame.
  static void Quit();
  static const std::filesystem::path& SaveDirectory();

  /// Frames a second; the loop never runs faster than 60.
  static void SetTargetFrameRate(int rate);
  static int TargetFrameRate();

  /// Suspends the game as the system does under a full-screen ad, from the end of this frame: the
  /// pause callbacks are sent and only systems and posted work run. Calls nest.
  static void PushSuspension();
  static void PopSuspension();
  static bool Suspended();
};

/// The drawable area in pixels.
struct Screen {
  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }
};

}  // namespace platform
