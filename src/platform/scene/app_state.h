// The state behind `Application`, `Screen` and `MainThread`. Internal to the runtime.
#pragma once

#include <mutex>
#include <vector>

#include "platform/scene/application.h"
#include "platform/scene/system.h"

namespace platform {

struct MainThread::Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

struct AppState : System {
  static constexpr int kMaxFrameRate = 60;

  std::filesystem::path saveDirectory;
  std::shared_ptr<MainThread::Queue> posted = std::make_shared<MainThread::Queue>();
  int screenWidth = 0;
  int screenHeight = 0;
  int targetFrameRate = kMaxFrameRate;
  int suspensions = 0;        ///< Asked for by services, such as a full-screen ad.
  bool inBackground = false;  ///< Told by the system.
  bool suspended = false;     ///< What the scene was last told.
  bool quitRequested = false;
};

}  // namespace platform
