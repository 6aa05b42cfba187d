/*
 * Puts event starters into the world at their saved levels and picks the challenge to run. In free
 * driving `listEvent` holds placed objects; `OpenDriveMode` refills it with loaded models that are
 * not placed. `RandomEvent` and `OpenDriveMode` both go through `Choose`, which sets the
 * challenge's `eventProperties` before the offer or the start uses them.
 */
#include "world/challenge/starters.h"

#include <fmt/format.h>

#include "world/game_play_manager.h"
#include "world/keys.h"
#include "world/menu_controller.h"

namespace world {
namespace {

struct StarterSet {
  const char* folder;
  int numbers;
  int levels = 0;  ///< That a series runs through.
};

constexpr StarterSet kWorldSets[] = {
    {kTimeTrial, 8}, {kParkour, 12}, {kSpeedCamera, 10}, {kParking, 8}};

StarterSet SeriesSet(DriveMode mode) {
  switch (mode) {
    case DriveMode::timer:
      return {"Timetrial", 8, 4};
    case DriveMode::parkour:
      return {"Parkour", 12, 4};
    default:
      return {"Driftextreme", 8, 2};
  }
}

}  // namespace

void Starters::PlaceAll() {
  for (const StarterSet& set : kWorldSets) {
    for (int number = 0; number < set.numbers; ++number) {
      Place(set.folder, std::to_string(number));
    }
  }
}

void Starters::Place(const std::string& eventType, const std::string& eventNo) {
  // Parking keeps no saved level and stays at 0.
  const int level =
      eventType == kParking ? 0 : Prefs::GetInt(saved::StarterLevel(eventType, eventNo));
  const Ref<GameObject> starter = Instantiate(
      fmt::format("Events/EventStarters/{}/{}/{}", level, eventType, eventNo), eventsParent);
  // Speed cameras are left off the list, so `RandomEvent` cannot offer one.
  if (starter && eventType != kSpeedCamera) {
    listEvent.push_back(starter);
  }
}

void Starters::Remove(Ref<GameObject> trigger) {
  if (trigger) {
    // The list holds the starter, which is the trigger's parent. It is erased first so that no
    // destroyed object stays in the list.
    std::erase(listEvent, trigger->Parent());
    Destroy(trigger->Parent());
  }
}

void Starters::RandomEvent() {
  if (!listEvent.empty() && !gpm.menuController->challenge.Busy()) {
    Choose(Random().Int(0, static_cast<int>(listEvent.size())));
    gpm.menuController->offer.ActivateEventTriggerParent();
  }
}

void Starters::OpenDriveMode() {
  listEvent.clear();
  const StarterSet set = SeriesSet(TheManager.driveMode);
  for (int level = 0; level < set.levels; ++level) {
    for (int number = 0; number < set.numbers; ++number) {
      // Levels run in the outer loop, so with all models present Timetrial's index 10 is level 1,
      // number 2. A missing model is skipped and moves the later ones down.
      if (const Ref<GameObject> model = Resources::LoadModel(
              fmt::format("Events/Eventstarters/{}/{}/{}", level, set.folder, number))) {
        listEvent.push_back(model);
      }
    }
  }
  numOfDriveMode = std::max(Prefs::GetInt(saved::NumOfDriveMode(TheManager.driveMode)), 0);
  // This also catches an empty list, so `Choose` always gets a valid index.
  if (numOfDriveMode >= std::ssize(listEvent)) {
    TheManager.driveMode = DriveMode::free;
    return;
  }
  Choose(numOfDriveMode);
  gpm.menuController->challenge.StartEvent();
}

void Starters::Choose(int index) {
  gpm.menuController->challenge.eventProperties =
      ChosenEvent(*listEvent[index]->Child(0)->Get<EventProperties>());
}

}  // namespace world
