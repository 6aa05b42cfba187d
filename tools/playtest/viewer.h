// Draws the game offscreen when asked, and keeps the figures that `stats` reports.
#pragma once

#include <optional>
#include <vector>

#include "platform/host/display.h"

namespace playtest {

class Viewer {
 public:
  std::vector<float> frameMilliseconds;  ///< Of each frame since they were last taken.

  /// Draws the game as it is now, and waits for that. The GL context is made on first use.
  platform::RenderStats Draw();
  /// What was last drawn.
  platform::Texture Picture() { return display_->Picture(); }

 private:
  std::optional<platform::Display> display_;
};

}  // namespace playtest
