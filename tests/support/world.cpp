/*
 * Gets a test past the world's introductions and into a car that can be driven. Keys are set in
 * the save before the scene loads; after that everything goes through playtest commands, with
 * waits between them for the game to react.
 */
#include "support/world.h"

#include <fmt/format.h>

#include "core/vehicle/vantor_car_controller.h"
#include "world/keys.h"

namespace test {

void WorldTest::Enter(const std::function<void()>& write) {
  EditSave([&write] {
    using namespace world::saved;
    Prefs::SetInt(keys::kGift, 6);
    Prefs::SetInt(kTutPoint, 3);
    for (const char* introduced : {kFirstTimer, kFirstParkua, kFirstDrift, kFirstParking}) {
      Prefs::SetInt(introduced, 1);
    }
    // An empty function would throw when called. Running it last lets a test override the keys
    // above.
    if (write) {
      write();
    }
  });
  Launch("Freeroam");
  Wait(2);
}

void WorldTest::Place(Vec3 position, float yaw, float kmh) {
  Do(fmt::format("place {} {} {} {} {}", position.x, position.y, position.z, yaw, kmh));
}

void WorldTest::Hold(const std::string& key, float seconds) {
  Do("key " + key + " down");
  Wait(seconds);
  Do("key " + key + " up");
}

void WorldTest::TapAtRest(const std::string& control) {
  EXPECT_TRUE(WaitUntil([&] { return CanTap(control); })) << control;
  Wait(0.7f);
  Tap(control);
}

void WorldTest::TapAndWatchAd(const std::string& control) {
  TapAtRest(control);
  Wait(3.2f);
  Tap("CloseAd");
  Wait(0.1f);
}

bool WorldTest::Drivable() {
  Wait(1.5f);
  // Measured after the pause, so that only the gain during the held key counts.
  const float before = TheManager.vantor_controller->speed;
  Hold("Up", 1);
  return Time::Scale() == 1 && TheManager.vantor_controller->speed > before + 5;
}

}  // namespace test
