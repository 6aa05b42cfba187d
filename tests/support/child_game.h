// The playtest tool in a process of its own, given one command at a time, so that it can be killed
// at any moment.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace test {

class ChildGame {
 public:
  /// Starts the tool that is built beside the tests, with these options; its log goes to `log`.
  ChildGame(const std::vector<std::string>& options, const std::string& log);
  ChildGame(const ChildGame&) = delete;
  /// Kills it if it still runs.
  ~ChildGame();

  void Send(const std::string& command);
  /// The answer to the oldest command that has none yet.
  platform::Json Answer();
  platform::Json Do(const std::string& command) {
    Send(command);
    return Answer();
  }
  /// Ends the input and waits until the game has quit; tells whether it exited with 0.
  bool Quit();
  /// Ends it at once, as a flat battery or the system's task killer does; false when it had
  /// already ended by itself.
  bool Kill();

 private:
  int Wait();

  pid_t pid_ = -1;
  int socket_ = -1;  ///< The tool's standard input and output.
  std::FILE* answers_ = nullptr;
};

}  // namespace test
