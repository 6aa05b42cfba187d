// The `autopilot` command.
#include "platform/input/input.h"
#include "playtest/autopilot.h"
#include "playtest/command.h"
#include "playtest/screen.h"
#include "world/challenge/finished_parent_ctrl.h"
#include "world/menu_controller.h"

namespace playtest {
namespace {

using namespace core;
using world::MenuController;

constexpr int kFinger = 100;  // Clear of those that `press` holds.
constexpr int kFramesBetweenLooks = 20;
/// Results that were already showing may be on their way out.
constexpr int kFramesToTrustResults = 45;

/// The controls that say no to whatever has popped up.
const std::vector<std::string> kDismissals = {
    "CloseAd", "CancelEventTrigger", "ContinueCapturedSpeed", "ClosePopUpAuto", "No", "NoBackGara",
    "NoThank", "CloseGasStation",    "CloseFullEnergy",       "Later"};

/// Taps the first of those controls that a finger would reach.
void TapAny(Session& session, const std::vector<std::string>& names) {
  const Vec2 middle(0.5f);
  for (const VisibleWidgets::ControlEntry& entry : VisibleWidgets::Collect().controls) {
    if (std::ranges::count(names, entry.control->gameObject().name) > 0 &&
        Obstacle(entry, middle).empty()) {
      InputFeed::FingerDown(kFinger, PointOn(*entry.control, middle));
      session.Frame();
      InputFeed::FingerUp(kFinger);
      return;
    }
  }
}

/// Empty until the running challenge's course has been laid.
Ref<content::DrivingLine> LineOfCourse(const MenuController& mc) {
  return mc.challenge.undecided
             ? mc.course.startPoint->gameObject().GetInParents<content::DrivingLine>()
             : nullptr;
}

const char* Play(Session& session, float seconds) {
  const Ref<MenuController> mc = MenuController::Instance;
  if (!mc) {
    throw std::runtime_error("the autopilot drives only in the open world");
  }
  Autopilot& autopilot = SystemOf<Autopilot>();
  const double end = Time::Real() + seconds;
  bool raced = false;
  for (int frame = 0; mc && !session.Ended(); ++frame) {
    const bool results = mc->results.finishedParent->gameObject().ActiveInHierarchy();
    if (results && (raced || frame >= kFramesToTrustResults)) {
      return mc->challenge.isEvent ? "lost" : "won";
    }
    if (Time::Real() >= end) {
      break;
    }
    bool fallen = false;
    if (const Ref<content::DrivingLine> line = LineOfCourse(*mc)) {
      raced = true;
      fallen = !autopilot.racer.Step(*line);
    } else if (mc->challenge.isEvent || results) {
      Driver::ReleaseKeys();
    } else {
      autopilot.tourist.Step();
    }
    if (frame % kFramesBetweenLooks == 0) {
      TapAny(session, fallen ? std::vector<std::string>{"ReturnParkour", "CloseAd"} : kDismissals);
    }
    session.Frame();
  }
  return "driving";
}

void Run(Session& session, const Args& args, Json& reply) {
  reply["result"] = Play(session, args.Number(0));
  Driver::ReleaseKeys();
}

}  // namespace

std::vector<Command> AutopilotCommands() {
  return {{"autopilot", "SECONDS", 1, 1, Run}};
}

}  // namespace playtest
