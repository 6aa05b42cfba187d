/*
 * Samples the car's position once a second and turns the way between samples into kilometres, fuel
 * and the day's record. `Awake` reads the saved totals, the counters run from zero beside them,
 * and `SaveCurrentValues` writes the sums. Distances are taken from `lastCarPosition`, so a car
 * that is put elsewhere has to go through `CarryCar` or be followed by `ForgetDistance`.
 */
#include "world/scoring/statistics.h"

#include "core/records/data_game_manager.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kFirstSampleSeconds = 0.5f;
constexpr float kSampleSeconds = 1;

}  // namespace

void Statistics::Awake() {
  startedDriveKM = Prefs::GetFloat(keys::kDriveKM);
  startedCarDriveKM = Prefs::GetFloat(CarKey(car_keys::kTotalDrive));
  startedDriftKM = Prefs::GetFloat(CarKey(car_keys::kTotalDrift));
  startedJumpKM = Prefs::GetFloat(CarKey(car_keys::kTotalJump));
}

void Statistics::Start() {
  // A handed-over position is taken up by `CarryCar` when the car is put there.
  ForgetDistance();
  mc.CallEvery(kFirstSampleSeconds, kSampleSeconds, [this] { UpdateDriveKM(); });
}

void Statistics::UpdateDriveKM() {
  // The last position stands still during a challenge; unless `ForgetDistance` is called
  // afterwards, the next sample counts the straight line from there.
  if (mc.challenge.isEvent) {
    return;
  }
  currentCarPosition = CarPosition();
  const float metres = glm::distance(lastCarPosition, currentCarPosition);
  lastCarPosition = currentCarPosition;
  driveKM += metres / kMetresPerKilometre;
  mc.gpm->MinusGas(metres / kMetresPerKilometre);
  DataGameManager::Today().CurrentDrive += metres;
}

void Statistics::ForgetDistance() {
  lastCarPosition = CarPosition();
}

void Statistics::CarryCar(const Pose& to) {
  // Taken before the car moves. Shifting the points by the same vector keeps their distances: one
  // 3 m from the car is still 3 m from it after a move of 500 m.
  const Vec3 move = to.position - CarPosition();
  lastCarPosition += move;
  mc.scoring.prevDriftPoint += move;
  mc.scoring.jumpedPoint += move;
  mc.recovery.resetingCar = true;
  mc.recovery.justMoved = true;
  TheManager.MoveCar(to.position, to.rotation);
}

void Statistics::SaveCurrentValues() const {
  Prefs::SetFloat(keys::kDriveKM, startedDriveKM + driveKM);
  Prefs::SetFloat(CarKey(car_keys::kTotalDrive), startedCarDriveKM + driveKM);
  Prefs::SetFloat(CarKey(car_keys::kTotalDrift), startedDriftKM + driftKM);
  Prefs::SetFloat(CarKey(car_keys::kTotalJump), startedJumpKM + jumpKM);
}

void Statistics::SaveGame() const {
  // Added to the stored values, so a second call adds the same again, unlike `SaveCurrentValues`.
  Prefs::AddInt(keys::kCash, totalCollectedCash);
  const std::string key = "Car" + CarKey(car_keys::kTotalDrift);
  Prefs::SetFloat(key, Prefs::GetFloat(key) + driftKM);
}

}  // namespace world
