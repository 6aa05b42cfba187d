// The whole game put together: the runtime, the local services, the content and the first scene.
#pragma once

#include "app/options.h"

namespace app {

class Game {
 public:
  /// Throws `std::runtime_error` with one line when the save or the scene cannot be opened.
  explicit Game(const Options& options);

  platform::Runtime& runtime() { return runtime_; }

 private:
  platform::Runtime runtime_;
};

}  // namespace app
