// What the game is doing, and what is in the scene.
#include "core/the_manager.h"
#include "playtest/command.h"
#include "world/menu_controller.h"

namespace playtest {
namespace {

using namespace core;

/// Null unless one is on offer, running or showing its results.
Json ChallengeState() {
  const Ref<world::MenuController> mc = world::MenuController::Instance;
  // The controller is tested first, because there may be no instance to ask for its challenge.
  if (!mc || !mc->challenge.Busy()) {
    return nullptr;
  }
  const world::EventValues& event = mc->challenge.eventProperties;
  return {{"type", event.eventType},
          {"no", event.eventNo},
          {"running", mc->challenge.isEvent},
          {"winCash", event.winCash},
          {"loseCash", event.loseCash}};
}

// Gathers everything in one reply. `car` and `challenge` are always there and are null when there
// is nothing to tell, so a reader need not test for the keys.
void State(Session&, const Args&, Json& reply) {
  reply["scene"] = Scenes::ActiveName();
  reply["timeScale"] = Time::Scale();
  reply["cash"] = TheManager.cash;
  reply["diamond"] = TheManager.diamond;
  reply["errors"] = Log::ErrorCount();
  reply["car"] = CarState();
  reply["challenge"] = ChallengeState();
}

void Find(Session&, const Args& args, Json& reply) {
  // Set before the loop, so a tag that nothing carries gives an empty list and not a missing key.
  reply["objects"] = Json::array();
  for (const Ref<GameObject>& object : GameObject::FindAllWithTag(args[0])) {
    Json entry = {{"name", object->name}, {"pos", ToJson(object->transform().Position())}};
    // Only objects with EventProperties get `type` and `no`; the others have just a name and a
    // position.
    if (const Ref<world::EventProperties> event = object->Get<world::EventProperties>()) {
      entry["type"] = event->eventType;
      entry["no"] = event->eventNo;
    }
    reply["objects"].push_back(std::move(entry));
  }
}

}  // namespace

std::vector<Command> StateCommands() {
  return {
      {"state", "", 0, 0, State},
      {"find", "TAG", 1, 1, Find},
  };
}

}  // namespace playtest
