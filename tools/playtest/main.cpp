/*
 * Reads commands from standard input, a line at a time, and prints one line of JSON for each until
 * the session or the input ends. Blank lines get no reply.
 */
#include <cstdlib>
#include <iostream>

#include "platform/base/log.h"
#include "playtest/session.h"

int main(int argc, char** argv) {
  try {
    if (const auto options = app::ParseOptions(app::Program::kPlaytest, argc, argv)) {
      playtest::Session session(*options);
      std::string line;
      while (!session.Ended() && std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
          // std::endl flushes, so a program waiting at the other end of a pipe gets each reply at
          // once.
          std::cout << session.Execute(line).json << std::endl;
        }
      }
    }
  } catch (const std::exception& error) {
    platform::Log::Error(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
