// The fixture of tests that drive in the open world.
#pragma once

#include "content/world/layout.h"
#include "core/keys.h"
#include "support/arena.h"
#include "world/game_play_manager.h"
#include "world/keys.h"
#include "world/menu_controller.h"

namespace test {

class DriveTest : public ArenaTest {
 protected:
  /// Opens the world with that much cash and the tutorial done, after `edit` has set more keys.
  void Begin(
      int cash, const std::function<void()>& edit = [] {}) {
    EditSave([&] {
      Prefs::SetInt(keys::kCash, cash);
      Prefs::SetInt(world::saved::kTutPoint, 3);
      edit();
    });
    Launch("Freeroam");
    Wait(1.5f);
    Clear();
  }

  /// Takes away whatever could cross a test's path by chance.
  static void Clear() {
    Destroy(World().trafficHolder);
    World().cashParent->SetActive(false);
    World().starters.eventsParent->SetActive(false);
  }

  /// Sets the car down without that counting as driven.
  void Put(Vec3 position, float yaw = 90, float kmh = 0) {
    Place(position + kUp * 0.6f, yaw, kmh);
    Menu().statistics.ForgetDistance();
    Menu().recovery.resetingCar = true;
    Menu().recovery.justMoved = true;
  }

  /// At the west end of the drift plaza, facing along it.
  void PutOnPlaza(float kmh = 0) {
    const Vec2 middle = content::layout::kDriftPlaza.center;
    Put({middle.x - 85, 0, middle.y - 25}, 90, kmh);
    Wait(0.5f);
  }

  void PressKey(const std::string& key) {
    Do("key " + key + " down");
    Wait(0.05f);
    Do("key " + key + " up");
    Wait(0.05f);
  }

  void OpenSettings() {
    TapWhenReady("PauseGame");
    TapWhenReady("Setting");
    Wait(0.7f);
  }

  void Resume() {
    Tap("PlayGame");
    Wait(1);
  }

  void WatchAd(const std::string& control) {
    TapWhenReady(control);
    Wait(3.1f);
    Tap("CloseAd");
    Wait(0.1f);
  }

  static Vec3 Tagged(const char* tag) {
    return GameObject::FindAllWithTag(tag).at(0)->transform().Position();
  }
  static world::GamePlayManager& World() { return *world::GamePlayManager::Instance; }
  static world::MenuController& Menu() { return *world::MenuController::Instance; }
};

}  // namespace test
