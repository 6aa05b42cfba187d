// What the game is doing, and what is in the scene.
#include "core/the_manager.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace core;

void State(Session&, const Args&, Json& reply) {
  reply["scene"] = Scenes::ActiveName();
  reply["timeScale"] = Time::Scale();
  reply["cash"] = TheManager.cash;
  reply["diamond"] = TheManager.diamond;
  reply["errors"] = Log::ErrorCount();
  reply["car"] = CarState();

  reply["challenge"] = nullptr;
}

void Find(Session&, const Args& args, Json& reply) {
  reply["objects"] = Json::array();
  for (const Ref<GameObject>& object : GameObject::FindAllWithTag(args[0])) {
    Json entry = {{"name", object->name}, {"pos", ToJson(object->transform().Position())}};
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
