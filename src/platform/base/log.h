// The log: one line a message on standard error, with a count of the errors among them.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { kInfo, kWarning, kError };

/// Safe to call from any thread.
struct Log {
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  /// Something the player's machine lacks or refuses; the game copes and no error is counted.
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  static int ErrorCount();
  static void ResetErrorCount();
  /// Sends lines to `sink` in place of standard error; an empty sink restores it.
  static void SetSink(Sink sink);
};

}  // namespace platform
