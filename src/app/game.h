// The whole game put together: the runtime, the local services, the content and the first scene.
#pragma once

#include "app/options.h"
#include "platform/render/renderer.h"

namespace app {

class Game {
 public:
  /// Throws `std::runtime_error` with one line when the save, a font or the scene cannot be opened.
  explicit Game(const Options& options);

  platform::Runtime& runtime() { return runtime_; }

 private:
  platform::Runtime runtime_;
};

/// What the graphics level in the player's settings asks of the renderer.
platform::RenderQuality ChosenQuality();

}  // namespace app
