// What a playtest command is, and the tables that list them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/math/math.h"
#include "playtest/session.h"

namespace playtest {

using platform::Json;

/// The words after a command's name.
struct Args {
  std::vector<std::string> words;
  std::vector<std::string> tails;  ///< For each word, the rest of the line from there on.

  bool Has(std::size_t index) const { return index < words.size(); }
  const std::string& operator[](std::size_t index) const { return words.at(index); }
  /// Throws unless that word is a finite number.
  float Number(std::size_t index) const;
};

struct Command {
  static constexpr std::size_t kAnyCount = 1000;

  const char* name;
  const char* usage;  ///< Its arguments, for the error that a wrong count gets.
  std::size_t minArgs;
  std::size_t maxArgs;
  /// Adds its answer to `reply`; fails by throwing.
  void (*run)(Session& session, const Args& args, Json& reply);
};

inline Json ToJson(platform::Vec3 v) {
  return Json::array({v.x, v.y, v.z});
}

/// The player's car as `state` gives it; null when there is none.
Json CarState();

std::vector<Command> AutopilotCommands();
std::vector<Command> CarCommands();
std::vector<Command> InputCommands();
std::vector<Command> SessionCommands();
std::vector<Command> StateCommands();
std::vector<Command> ViewCommands();

}  // namespace playtest
