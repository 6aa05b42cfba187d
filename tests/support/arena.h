// The fixture of driving tests: the current car on the proving ground.
#pragma once

#include "content/arena/arena.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "support/play.h"

namespace test {

namespace arena = content::arena;

class ArenaTest : public PlayTest {
 protected:
  /// Starts the game in the arena and lets the car settle.
  void Open() {
    Launch("Arena");
    Wait(1);
  }
  /// Puts the car somewhere, with no key held and no drift going on.
  void Place(Vec3 position, float yaw = 0, float kmh = 0) {
    Keys("");
    Do(fmt::format("place {} {} {} {} {}", position.x, position.y, position.z, yaw, kmh));
  }
  /// Holds exactly the keys that the text names.
  void Keys(std::string_view held) {
    for (const char* key : {"Up", "Down", "Left", "Right", "Space", "Shift"}) {
      Do(fmt::format("key {} {}", key == std::string_view("Shift") ? "LeftShift" : key,
                     held.find(key) == held.npos ? "up" : "down"));
    }
  }
  /// Holds those keys for that long, and calls `watch` after each frame.
  void Drive(
      std::string_view held, float seconds, const std::function<void()>& watch = [] {}) {
    Keys(held);
    for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) {
      Wait(Runtime::kFrameSeconds);
      watch();
    }
  }
  /// The seconds for which those keys must be held until `condition` is true.
  float TimeUntil(std::string_view held, const std::function<bool()>& condition, float limit = 30) {
    Keys(held);
    const double start = Time::Real();
    EXPECT_TRUE(WaitUntil(condition, limit));
    return static_cast<float>(Time::Real() - start);
  }

  static Vantor_CarControllerV3& Car() { return *TheManager.vantor_controller; }
  static Vec3 Position() { return Car().transform().Position(); }
  /// 1 when the car is level.
  static float Upright() { return Car().transform().Up().y; }
  static float Slip() { return std::abs(Car().SlipAngle()); }
};

}  // namespace test
