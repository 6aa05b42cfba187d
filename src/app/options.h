// The command line of the game and of the playtest tool.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene/runtime.h"

namespace app {

struct Options {
  platform::RuntimeOptions runtime;
  std::filesystem::path config = DefaultConfig();  ///< The remote configuration.
  bool offline = false;                            ///< The remote fetch fails.
  std::string storeId;                             ///< The game's identifier in the store.
  bool opensLinks = false;                         ///< Otherwise the store link is only logged.
  std::string scene;  ///< Opened at once in place of the splash, when given.
  bool draw = false;  ///< The playtest tool draws every frame.

  static std::filesystem::path DefaultConfig();
};

enum class Program { kGame, kPlaytest };

/// Gives nothing when help was asked for and printed. Throws `std::runtime_error` with one line
/// when the command line is wrong.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace app
