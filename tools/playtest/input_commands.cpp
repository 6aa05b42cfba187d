// Fingers, keys and tilt, and the list of what is on the screen.
#include <fmt/format.h>

#include <map>

#include "platform/input/input.h"
#include "platform/scene/application.h"
#include "platform/scene/system.h"
#include "playtest/command.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

using namespace platform;

// Finger 0 belongs to `tap` alone. Fingers that `press` puts down count from 1, so a tap can land
// while others are held without taking over one of them.
constexpr int kTapFinger = 0;
constexpr Vec2 kMiddle{0.5f};

/// The fingers that `press` has put down, by the name it was given.
struct Fingers : System {
  struct Held {
    int finger;
    Ref<Control> control;
  };
  std::map<std::string, Held> held;
  // Goes up by one for each new finger and never comes down, so a number is not used again after
  // its release.
  int next = kTapFinger + 1;
};

// FindTouchable throws before any input is fed, so a failed tap leaves no finger down. The frame
// after each step lets the game see the touch and the release separately.
void Tap(Session& session, const Args& args, Json&) {
  InputFeed::FingerDown(kTapFinger, PointOn(FindTouchable(args[0], kMiddle), kMiddle));
  session.Frame();
  InputFeed::FingerUp(kTapFinger);
  session.Frame();
}

void Press(Session&, const Args& args, Json&) {
  // The command table allows one to three words, so a U without its V has to be turned away here.
  if (args.Has(1) && !args.Has(2)) {
    throw std::runtime_error("usage: press NAME [U V]");
  }
  const Vec2 share = args.Has(1) ? Vec2(args.Number(1), args.Number(2)) : kMiddle;
  Fingers& fingers = SystemOf<Fingers>();
  const auto known = fingers.held.find(args[0]);
  // A second `press` of a name that is already held drags its finger to the new share. This way
  // does not go through FindTouchable, so the finger may move to where something else covers the
  // control.
  if (known != fingers.held.end() && known->second.control) {
    InputFeed::FingerMove(known->second.finger, PointOn(*known->second.control, share));
    return;
  }
  // Throws before `held` or `next` changes, so a refused press leaves no entry behind.
  Control& control = FindTouchable(args[0], share);
  fingers.held.insert_or_assign(args[0], Fingers::Held{fingers.next, control});
  InputFeed::FingerDown(fingers.next++, PointOn(control, share));
}

void Release(Session&, const Args& args, Json&) {
  // Takes the entry out and hands it over in one step, or gives an empty handle for an unknown
  // name. The name must be spelled as it was for `press`: "Play" and "Play#0" are different
  // entries.
  const auto held = SystemOf<Fingers>().held.extract(args[0]);
  if (!held) {
    throw std::runtime_error(fmt::format("no finger is on \"{}\"", args[0]));
  }
  InputFeed::FingerUp(held.mapped().finger);
}

void Key(Session&, const Args& args, Json&) {
  if (args[1] != "down" && args[1] != "up") {
    throw std::runtime_error("usage: key NAME down|up");
  }
  InputFeed::Key(args[0], args[1] == "down");
}

void Tilt(Session&, const Args& args, Json&) {
  InputFeed::Acceleration(kRight * args.Number(0));
}

// Gives x, y, width and height in whole pixels. Screen y grows upwards, so the top edge is the
// height less max.y: on a screen 720 high, a rectangle from y 100 to 150 gets y 570 and height 50.
Json FromTopLeft(const Rect& rect) {
  return Json::array({RoundToInt(rect.min.x), RoundToInt(Screen::Size().y - rect.max.y),
                      RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)});
}

void ListWidgets(Session&, const Args&, Json& reply) {
  const VisibleWidgets visible = VisibleWidgets::Collect();
  reply["controls"] = Json::array();
  for (const VisibleWidgets::ControlEntry& entry : visible.controls) {
    reply["controls"].push_back({{"name", entry.control->gameObject().name},
                                 {"rect", FromTopLeft(entry.rect)},
                                 {"tappable", Obstacle(entry, kMiddle).empty()}});
  }
  reply["labels"] = Json::array();
  for (const VisibleWidgets::LabelEntry& entry : visible.labels) {
    reply["labels"].push_back({{"name", entry.label->gameObject().name},
                               {"text", entry.label->text},
                               {"rect", FromTopLeft(entry.rect)}});
  }
}

}  // namespace

std::vector<Command> InputCommands() {
  return {
      {"tap", "NAME", 1, 1, Tap},         {"press", "NAME [U V]", 1, 3, Press},
      {"release", "NAME", 1, 1, Release}, {"key", "NAME down|up", 2, 2, Key},
      {"tilt", "X", 1, 1, Tilt},          {"ui", "", 0, 0, ListWidgets},
  };
}

}  // namespace playtest
