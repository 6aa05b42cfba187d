// The fixture of play tests in the open world.
#pragma once

#include "core/keys.h"
#include "support/play.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"

namespace test {

class WorldTest : public PlayTest {
 protected:
  /// Opens the world, with nothing left that interrupts a drive by itself, and waits until the car
  /// can be driven. `write` sets further keys.
  void Enter(const std::function<void()>& write = {});
  /// Puts the car there by the playtest's command.
  void Place(Vec3 position, float yaw = 0, float kmh = 0);
  /// Holds a key for that long.
  void Hold(const std::string& key, float seconds);
  /// Waits until the control has appeared and come to rest: a tap on a moving one can miss.
  void TapAtRest(const std::string& control);
  /// Taps the control, and watches the rewarded ad to its end.
  void TapAndWatchAd(const std::string& control);
  /// Whether time runs, and the gas key moves the car.
  bool Drivable();

  static world::MenuController& Mc() { return *world::MenuController::Instance; }
  static world::GamePlayManager& Gpm() { return *world::GamePlayManager::Instance; }
  static Vec3 CarPosition() { return TheManager.carObject->transform().Position(); }
};

}  // namespace test
