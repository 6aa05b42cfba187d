// One run of the game: owns the scene and the systems, and takes them through each frame.
// It draws nothing; whoever owns the window draws after `Frame`.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/base/date_time.h"

namespace platform {

struct RuntimeOptions {
  std::filesystem::path saveDirectory;  ///< Empty keeps the saved keys in memory only.
  int screenWidth = 1280;
  int screenHeight = 720;
  std::uint64_t seed = 1;
  std::optional<DateTime> clock;  ///< The wall clock at launch; the machine's when not given.
};

/// Only one exists at a time.
class Runtime {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// Throws `std::runtime_error` with a line for the player when the save cannot be used.
  explicit Runtime(const RuntimeOptions& options = {});
  Runtime(const Runtime&) = delete;
  ~Runtime();

  /// Runs one frame of `realSeconds`. A long stall counts as a short one.
  void Frame(float realSeconds = kFrameSeconds);
  /// Opens a requested scene now, without running a frame.
  void OpenRequestedScene();

  void Resize(int width, int height);
  /// The system sent the app to the background, or brought it back.
  void SetSuspended(bool suspended);
  bool QuitRequested() const;
  /// Sends the pause callback and then the quit callback, as a phone does, and saves.
  void Quit();
};

}  // namespace platform
