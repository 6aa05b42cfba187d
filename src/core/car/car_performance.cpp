// From a car's stock values and upgrade levels to the settings of its controller.
#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "world/hud/pedals.h"

namespace core {
namespace {

// The showroom quotes higher figures than the controller gets.
constexpr float kQuotedTorque = 1.4f;
constexpr float kQuotedSpeed = 1.2f;
constexpr float kBrakeTorque = 6000;

// Levels up to 7 give 100, 8 to 14 give 200, and 15 upwards gives 300.
float NosTankAt(int nitroLevel) {
  if (nitroLevel > 14) {
    return 300;
  }
  return nitroLevel > 7 ? 200 : 100;
}

}  // namespace

void GameState::GetCurrentPerformanceValues() {
  const auto level = [this](const char* key) { return Prefs::GetInt(currentCarID + key); };
  currentEngineLevel = level(car_keys::kCurrentEngineLevel);
  currentTransmissionLevel = level(car_keys::kCurrentTransmissionLevel);
  currentTurboLevel = level(car_keys::kCurrentTurboLevel);
  currentTireLevel = level(car_keys::kCurrentTireLevel);
  currentSuspensionLevel = level(car_keys::kCurrentSuspensionLevel);
  currentNitroLevel = level(car_keys::kCurrentNitroLevel);
  // Level 0, which a car without a saved level may also read as, becomes 1 and is written back, so
  // later reads of the key agree with the field.
  if (currentNitroLevel == 0) {
    currentNitroLevel = 1;
    Prefs::SetInt(currentCarID + car_keys::kCurrentNitroLevel, currentNitroLevel);
  }
}

// Resets the working values that GetPerformanceValues then adds to. It has to run before each such
// call, or the upgrades would be counted twice.
void GameState::GetStockPerformanceValues() {
  const StockValues& stock = StockOf(currentCarID);
  engineTorqueToSet = stock.stockTorque;
  maxSpeedToSet = stock.stockTopSpeed;
  steerHelperToSet = stock.stockHandling;
  gearDelayToSet = stock.stockGearDelay;
  currentOffroadAbility = stock.stockOffroadAbility;
  nameCar = stock.nameCar;
  countStar = stock.countStar;
}

void GameState::GetPerformanceValues() {
  GetCurrentPerformanceValues();
  // The levels are copied to floats so that the divisions below keep their fractions: turbo level
  // 7 gives 7 / 14 = 0.5, where integers would give 0.
  const float engine = currentEngineLevel;
  const float transmission = currentTransmissionLevel;
  const float turbo = currentTurboLevel;
  const float tire = currentTireLevel;
  const float suspension = currentSuspensionLevel;
  transmissionBarMultiplier = transmission * 0.01f;
  turboToSet = turbo / 14;
  gearDelayToSet -= transmission / 30;
  // Engine level 5 and turbo level 2 add 450 + 80 = 530 here. With transmission level 3 they add
  // 15 + 4 + 3 = 22 to the top speed.
  engineTorqueToSet += 90 * engine + 40 * turbo;
  maxSpeedToSet += 3 * engine + 2 * turbo + transmission;
  steerHelperToSet += transmission / 60 + suspension / 70 + tire / 60;
  currentOffroadAbility += transmission / 20 + suspension / 25 + tire / 15;
  extraNosToSet = currentNitroLevel / 40.0f;
}

// The controller and the car keeper must both be set before this call. Stock values come first,
// then upgrades, and the sums are converted on their way to the controller: a quoted torque of 700
// becomes 500.
void GameState::SetCarPerformance() {
  GetStockPerformanceValues();
  GetPerformanceValues();
  Vantor_CarControllerV3& car = *vantor_controller;
  car.engineTorque = engineTorqueToSet / kQuotedTorque;
  car.maxspeed = maxSpeedToSet / kQuotedSpeed;
  // Clamped for the controller alone; `steerHelperToSet` keeps the full sum.
  car.steerHelperLinearVelStrength = Clamp01(steerHelperToSet);
  car.gearShiftingDelay = gearDelayToSet;
  car.brakeTorque = kBrakeTorque;
  car.turboLevelMultiplier = turboToSet;
  car.useTurbo = currentTurboLevel > 0;
  car.useNOS = currentNitroLevel > 0;
  world::NOSButton::extraNos = extraNosToSet;
  maxNosTank = NosTankAt(currentNitroLevel);
  carKeeper->TuneEngineSound(car, currentEngineLevel);
  car.maxEngineSoundVolume = 1;
  car.wheelDrive = WheelDrive::kAWD;
}

// Starts again from the stock values, so it can be called repeatedly and needs no controller. The
// results are not clamped to 0..1.
void GameState::GetNormalizedPerformanceValues(bool /*unused*/) {
  GetStockPerformanceValues();
  GetPerformanceValues();
  normalizedHandling = steerHelperToSet / 1.5f + transmissionBarMultiplier;
  normalizedOffroad = (currentOffroadAbility - 0.8f) / 6;
  // A top speed of 350 and nitro level 5 give 0.5 + 0.1 = 0.6.
  normalizedTorque = (maxSpeedToSet - 150) / 400 + currentNitroLevel / 50.0f;
  const StockValues& stock = StockOf(currentCarID);
  currentCarType = stock.carType;
  currentFuelType = stock.fuelType;
  currentWeight = stock.weight;
  currentDriveline = defaultDrivelineTransmission();
}

// A label by transmission level: 0 and 1 are "FWD", 2 to 9 "RWD", 10 upwards "AWD". It does not
// steer the controller, which SetCarPerformance sets to all-wheel drive.
std::string GameState::defaultDrivelineTransmission() const {
  if (currentTransmissionLevel < 2) {
    return "FWD";
  }
  return currentTransmissionLevel < 10 ? "RWD" : "AWD";
}

void CarKeeper::TuneEngineSound(VehicleController& controller, int engineLevel) const {
  if (updateEnginePitch) {
    const int highest = static_cast<int>(enginePitch.size()) - 1;
    // Levels past the end use the last pitch: with four entries, level 6 reads index 3.
    controller.maxEngineSoundPitch = enginePitch[std::clamp(engineLevel, 0, highest)];
  }
}

}  // namespace core
