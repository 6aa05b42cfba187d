/*
 * Reads stock values from a car's model and keeps its live health and fuel in the preferences,
 * under keys that start with the car's id.
 */
#include "core/car/stock_car_properties.h"

#include "core/keys.h"

namespace core {
namespace {

float LoadGauge(const std::string& key) {
  // Testing for the key, not the value, lets a saved 0 stay 0.
  if (!Prefs::HasKey(key)) {
    Prefs::SetFloat(key, StockCarProperties::kFull);
  }
  return Prefs::GetFloat(key);
}

}  // namespace

std::string CarModelPath(std::string_view carID) {
  return fmt::format("CarPrefabs/{}_Car", carID);
}

const StockCarProperties& StockOf(std::string_view carID) {
  return *Resources::LoadModel(CarModelPath(carID))->Get<StockCarProperties>();
}

std::string SavedCarID() {
  const std::string saved = Prefs::GetString(keys::kCurrentCarID);
  // This also replaces an id whose model is gone, which StockOf could not dereference.
  return Resources::Exists(CarModelPath(saved)) ? saved : kFirstCarID;
}

void StockCarProperties::Awake() {
  hp = LoadGauge(carID + car_keys::kHp);
  gas = LoadGauge(carID + car_keys::kGas);
}

void StockCarProperties::SaveHpCar() const {
  Prefs::SetFloat(carID + car_keys::kHp, hp);
}

void StockCarProperties::SaveGasCar() const {
  Prefs::SetFloat(carID + car_keys::kGas, gas);
}

}  // namespace core
