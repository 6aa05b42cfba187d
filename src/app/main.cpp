/*
 * Parses the command line, then builds the game and runs it in a window. An exception on the way
 * is logged and gives a failing exit code, while a request for help ends in success.
 */
#include <cstdlib>

#include "app/game.h"
#include "platform/base/log.h"
#include "platform/host/main_loop.h"

int main(int argc, char** argv) {
  try {
    if (const auto options = app::ParseOptions(app::Program::kGame, argc, argv)) {
      app::Game game(*options);
      platform::RunInWindow(game.runtime(), "Kerbline", app::ChosenQuality);
    }
  } catch (const std::exception& error) {
    platform::Log::Error(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
