/*
 * Turns the command line into the settings for the game or the playtest tool. The parser writes
 * straight into the options, except for the size and the clock, which are kept as text and
 * converted after parsing. Defaults that differ between the two programs are filled in last.
 * Errors leave as exceptions, and only a request for help gives an empty result.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/host/main_loop.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

void ParseSize(const std::string& text, platform::RuntimeOptions& options) {
  int width = 0;
  int height = 0;
  char extra = 0;
  // Exactly two fields must match: "1280x720" gives 2, "1280x720p" gives 3 through the extra
  // character, and "1280" gives 1. Five digits at most are read for each side, so the numbers
  // cannot overflow. Both limits are themselves allowed.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
      std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    throw std::runtime_error("--size needs WIDTHxHEIGHT, such as 1280x720, not \"" + text + "\"");
  }
  options.screenWidth = width;
  options.screenHeight = height;
}

platform::DateTime ParseClock(const std::string& text) {
  const std::optional<platform::DateTime> time = platform::DateTime::Parse(text);
  if (!time) {
    throw std::runtime_error("--clock needs a time such as 2030-01-15T10:00:00, not \"" + text +
                             "\"");
  }
  return *time;
}

}  // namespace

std::filesystem::path Options::DefaultConfig() {
  // The macro must be a string literal, since it is joined to the file name at compile time.
  return KERBLINE_CONFIG_DIR "/remote.json";
}

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
  const bool playtest = program == Program::kPlaytest;
  Options options;
  std::string size;
  std::string clock;

  CLI::App parser(playtest ? "Kerbline, driven by commands on standard input." : "Kerbline.");
  parser.add_option("--save-dir", options.runtime.saveDirectory, "Where the save lives")
      ->required(playtest);
  parser.add_option("--size", size, "The screen in pixels, 1280x720 unless given");
  parser.add_option("--config", options.config, "The remote configuration, a JSON file");
  parser.add_flag("--offline", options.offline, "The remote fetch fails");
  parser.add_option("--scene", options.scene, "Open this scene at once");
  parser.add_option("--store-id", options.storeId, "The store page that rating opens");
  options.opensLinks = !playtest;
  // The game does not know these options, so it rejects them as unknown arguments.
  if (playtest) {
    parser.add_option("--seed", options.runtime.seed, "The random numbers, 1 unless given");
    parser.add_option("--clock", clock, "The local time at the start, as 2030-01-15T10:00:00");
    parser.add_flag("--draw", options.draw, "Draw every frame");
  }
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(parser.help().c_str(), stdout);
    return std::nullopt;
  }

  if (!size.empty()) {
    ParseSize(size, options.runtime);
  }
  if (!clock.empty()) {
    options.runtime.clock = ParseClock(clock);
  }
  if (!playtest && options.runtime.saveDirectory.empty()) {
    options.runtime.saveDirectory = platform::UserDataDirectory("kerbline");
  }
  if (!playtest) {
    // The game's seed follows the system clock and so differs between runs, while the playtest
    // tool keeps its given or default seed and can repeat a run.
    options.runtime.seed = platform::DateTime::System().local.time_since_epoch().count();
  }
  return options;
}

}  // namespace app
