// Time, the saved keys, and what the system sends an app.
#include <charconv>

#include "platform/platform.h"
#include "platform/store/store.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace platform;

// Rounds to whole frames in Session::Wait, and stops early if the game quits on the way.
void Wait(Session& session, const Args& args, Json&) {
  if (args.Number(0) < 0) {
    throw std::runtime_error("time cannot run backwards");
  }
  session.Wait(args.Number(0));
}

void SetClock(Session&, const Args& args, Json&) {
  const std::optional<DateTime> time = DateTime::Parse(args[0]);
  if (!time) {
    throw std::runtime_error("\"" + args[0] + "\" is not a time such as 2030-01-15T10:00:00");
  }
  Time::SetNow(*time);
}

void GetKey(Session&, const Args& args, Json& reply) {
  // A key that is not in the store is answered with null, not with an error.
  reply["value"] = nullptr;
  if (const SavedValue* saved = SystemOf<Store>().Find(args[0])) {
    // The saved value may be one of several types; visiting it keeps that type in the JSON.
    std::visit([&reply](const auto& value) { reply["value"] = value; }, *saved);
  }
}

int ParseInt(const std::string& word) {
  const char* end = word.data() + word.size();
  int value = 0;
  const std::from_chars_result result = std::from_chars(word.data(), end, value);
  // Refuses "12x" and "1.5", where parsing stops before the end, and numbers too big for an int,
  // which set `ec`.
  if (result.ec != std::errc() || result.ptr != end) {
    throw std::runtime_error("\"" + word + "\" is not a whole number");
  }
  return value;
}

void SetKey(Session&, const Args& args, Json&) {
  const std::string& type = args[1];
  // Key, type and value make three words. Numbers must be exactly that, while a string may have
  // blanks in it or be missing.
  const bool oneWord = args.words.size() == 3;
  if (type == "string") {
    // The tail keeps the text as typed: `set k string a  b` stores "a  b" with both blanks.
    // Without a third word the value is the empty string.
    Prefs::SetString(args[0], args.Has(2) ? args.tails[2] : "");
  } else if (type == "int" && oneWord) {
    Prefs::SetInt(args[0], ParseInt(args[2]));
  } else if (type == "float" && oneWord) {
    Prefs::SetFloat(args[0], args.Number(2));
  } else {
    throw std::runtime_error("usage: set KEY int|float|string VALUE");
  }
  // Reached only when a value was set, since each refusal above throws.
  Prefs::Save();
}

void Suspend(Session& session, const Args&, Json&) {
  session.runtime().SetSuspended(true);
}

void Resume(Session& session, const Args&, Json&) {
  session.runtime().SetSuspended(false);
}

// The reply to this command is still printed; the loop that reads commands then finds the session
// ended and stops.
void Quit(Session& session, const Args&, Json&) {
  session.Quit();
}

}  // namespace

std::vector<Command> SessionCommands() {
  return {
      {"wait", "SECONDS", 1, 1, Wait},
      {"clock", "TIME", 1, 1, SetClock},
      {"get", "KEY", 1, 1, GetKey},
      {"set", "KEY int|float|string VALUE", 2, Command::kAnyCount, SetKey},
      {"suspend", "", 0, 0, Suspend},
      {"resume", "", 0, 0, Resume},
      {"quit", "", 0, 0, Quit},
  };
}

}  // namespace playtest
