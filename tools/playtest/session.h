// The game without a window, driven by commands. Time passes only when it is told to.
#pragma once

#include <string>
#include <string_view>

#include "app/game.h"
#include "playtest/viewer.h"

namespace playtest {

struct Reply {
  bool ok = false;
  std::string json;  ///< One object on one line.
};

class Session {
 public:
  /// Starts the game and runs its first frame.
  explicit Session(app::Options options);
  /// Quits, unless a command already has.
  ~Session();

  Reply Execute(std::string_view line);

  /// One frame of 1/60 s.
  void Frame();
  void Wait(float seconds);
  void Quit();
  bool Ended() const { return ended_; }

  platform::Runtime& runtime() { return game_.runtime(); }
  Viewer& viewer() { return viewer_; }

 private:
  bool drawEachFrame_;
  app::Game game_;
  Viewer viewer_;
  bool ended_ = false;
};

}  // namespace playtest
