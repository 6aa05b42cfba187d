// Scenes: builders registered by name and build index. One is open at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct Scenes {
  static constexpr int kNoIndex = -1;

  static void Add(std::string name, int buildIndex, std::function<void()> build);
  static bool Exists(std::string_view name);

  /// Asks for a scene; it replaces the open one at the end of the frame. An unknown scene is
  /// logged as an error and changes nothing.
  static void Load(std::string_view name);
  static void Load(int buildIndex);

  static const std::string& ActiveName();
  static int ActiveIndex();
  /// How many scenes have been opened: what is kept for one scene can tell by it that it went.
  static int OpenedCount();
};

}  // namespace platform
