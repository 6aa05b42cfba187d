// The registered scenes and the request for the next one. Internal to the runtime.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scenes.h"
#include "platform/scene/system.h"

namespace platform {

struct SceneList : System {
  struct Entry {
    std::string name;
    int buildIndex;
    std::function<void()> build;
  };

  std::vector<Entry> entries;
  std::optional<Entry> requested;
  std::string activeName;
  int activeIndex = Scenes::kNoIndex;
  int openedCount = 0;

  /// Replaces the open scene with the requested one, if there is a request.
  void OpenRequested();
};

}  // namespace platform
