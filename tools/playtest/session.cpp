/*
 * Runs the game a frame at a time and turns command lines into JSON replies. Execute hands the
 * line to Run, which splits it, finds the command in the tables, checks the number of words and
 * calls it. Failures travel as exceptions up to Execute, which makes them error replies, so a bad
 * command does not end the session. Game time moves on only through Frame, which does nothing once
 * the session has ended.
 */
#include "playtest/session.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/render/screen_capture.h"
#include "playtest/command.h"

namespace playtest {
namespace {

constexpr char kBlanks[] = " \t\r";

const Command& FindCommand(const std::string& name) {
  // Built on the first call and kept, so the reference returned stays valid.
  static const std::vector<std::vector<Command>> tables = {
      AutopilotCommands(), CarCommands(),   InputCommands(),
      SessionCommands(),   StateCommands(), ViewCommands(),
  };
  for (const std::vector<Command>& table : tables) {
    for (const Command& command : table) {
      if (command.name == name) {
        return command;
      }
    }
  }
  throw std::runtime_error("there is no command \"" + name + "\"");
}

/// Takes the next word off the front of `rest`; empty at the end of the line.
std::string TakeWord(std::string_view& rest) {
  const std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
  // Also drops the blanks after the word: "tap  Play" gives "tap" and leaves "Play". At the end of
  // the line the search gives npos, which std::min cuts to what is left.
  rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks, word.size()), rest.size()));
  return word;
}

void Run(Session& session, std::string_view line, Json& reply) {
  line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
  const Command& command = FindCommand(TakeWord(line));
  Args args;
  while (!line.empty()) {
    // The tail must be taken before TakeWord, which moves `line` past the word.
    args.tails.emplace_back(line);
    args.words.push_back(TakeWord(line));
  }
  if (args.words.size() < command.minArgs || args.words.size() > command.maxArgs) {
    throw std::runtime_error(fmt::format("usage: {} {}", command.name, command.usage));
  }
  command.run(session, args, reply);
}

/// The wall clock has to move with the frames, so it is never the machine's own.
app::Options WithOwnClock(app::Options options) {
  if (!options.runtime.clock) {
    options.runtime.clock = platform::DateTime::System();
  }
  return options;
}

}  // namespace

float Args::Number(std::size_t index) const {
  const std::string& word = words.at(index);
  const char* end = word.data() + word.size();
  float value = 0;
  const std::from_chars_result result = std::from_chars(word.data(), end, value);
  // from_chars stops at the first character it cannot use and accepts "inf" and "nan", so "1.5x"
  // is caught by the end pointer and the other two by isfinite.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    throw std::runtime_error("\"" + word + "\" is not a number");
  }
  return value;
}

// `drawEachFrame_` is declared before `game_` and so is set first, while `options` has not yet
// been moved from.
Session::Session(app::Options options)
    : drawEachFrame_(options.draw), game_(WithOwnClock(std::move(options))) {
  Frame();
}

Session::~Session() {
  Quit();
}

Reply Session::Execute(std::string_view line) {
  Json reply = {{"ok", true}};
  try {
    Run(*this, line, reply);
  } catch (const std::exception& error) {
    // Replaces the whole reply, so nothing that the command added before it failed is sent.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Indent -1 keeps the JSON on one line. Bytes that are not valid UTF-8 are replaced, where the
  // default handler would throw from outside the try block.
  return {reply["ok"].get<bool>(), reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

void Session::Frame() {
  if (ended_) {
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  runtime().Frame();
  // A pending screen capture needs a drawn frame even when drawing is off. The time measured
  // includes this drawing.
  if (drawEachFrame_ || !platform::SystemOf<platform::ScreenCapture>().files.empty()) {
    viewer_.Draw();
  }
  const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - start;
  viewer_.frameMilliseconds.push_back(took.count());
  if (runtime().QuitRequested()) {
    Quit();
  }
}

void Session::Wait(float seconds) {
  // Rounds to the nearest frame: 0.5 s is 30 frames, and less than half a frame is none.
  const long frames = std::lround(seconds / platform::Runtime::kFrameSeconds);
  for (long frame = 0; frame < frames && !ended_; ++frame) {
    Frame();
  }
}

void Session::Quit() {
  // Sets the flag and reads its old value together, so the runtime is told to quit once, though a
  // command, Frame and the destructor may all call this.
  if (!std::exchange(ended_, true)) {
    runtime().Quit();
  }
}

}  // namespace playtest
