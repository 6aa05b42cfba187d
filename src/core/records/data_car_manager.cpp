/*
 * Looks cars up in the catalogue by id and writes the saved keys that make up a car's stock look.
 * The lookups go through Find, which returns an entry by value, empty when the id is unknown, so
 * GetNameCar and SetCar test `stock` before they use it. Ownership and looks live in Prefs under
 * keys that begin with the car's id, not in the catalogue.
 */
#include "core/records/data_car_manager.h"

#include <algorithm>

#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/save/saved_values.h"

namespace core {
namespace {

constexpr float kDefaultSoftness = 0.8f;

void Write(const std::string& key, const std::string& value) {
  Prefs::SetString(key, value);
}
void Write(const std::string& key, float value) {
  Prefs::SetFloat(key, value);
}
void Write(const std::string& key, Color value) {
  SetColor(key, value);
}

}  // namespace

Ref<GameObject> DataCarManager::GetCar(const std::string& id) const {
  // An unknown id gives an empty reference, since Find then returns a default entry.
  return Find(id).carObj;
}

std::string DataCarManager::GetNameCar(const std::string& id) const {
  const DataCarObj entry = Find(id);
  return entry.stock ? entry.stock->nameCar : std::string();
}

void DataCarManager::SetCar(const std::string& id) const {
  if (const DataCarObj entry = Find(id); entry.stock) {
    WriteCarDefaults(*entry.stock);
  }
}

// Each entry needs its `stock` set, as the search reads the id through it. With the same id at
// positions 0 and 3, the entry at 3 is found.
DataCarObj DataCarManager::Find(const std::string& id) const {
  // The last entry of an id counts.
  const auto found =
      std::find_if(listDataCarObj.rbegin(), listDataCarObj.rend(),
                   [&id](const DataCarObj& entry) { return entry.stock->carID == id; });
  return found == listDataCarObj.rend() ? DataCarObj{} : *found;
}

bool OwnsCar(const std::string& id) {
  return Prefs::GetInt(id) == 1;
}

void WriteCarDefaults(const StockValues& stock) {
  using namespace car_keys;
  // Joins the id and each suffix, so car 130 gets "130CurrentRimID". The type of `value` picks the
  // Write overload, and with it the form in which the value is saved.
  const auto write = [&stock](std::initializer_list<const char*> suffixes, const auto& value) {
    for (const char* suffix : suffixes) {
      Write(stock.carID + suffix, value);
    }
  };
  write({kCurrentSpoilerID, kCurrentRoofScoopID}, kFirstCarID);
  write({kCurrentTireSizeID}, stock.stockTireSizeID);
  write({kCurrentTireType}, "Standard");
  write({kCurrentRimID}, stock.stockRimID);
  write({kCurrentBodyColor, kCurrentHoodColor, kCurrentRoofColor, kCurrentSpoilerColor},
        stock.stockColor);
  write({kCurrentCaliperColor}, stock.stockCaliperColor);
  write({kCurrentVinylType}, "Plain");
  write({kCurrentVinylName}, "000");
  write({kCurrentVinylColor, kCurrentWindowStickerColor}, kWhite);
  write({kCurrentWindowStickerID}, "000");
  write({kCurrentWindowStickerType}, "First");
  write({kCurrentRimColor}, stock.stockRimColor);
  write({kCurrentTireSideID}, "010");
  write({kCurrentBodySoftness, kCurrentSpoilerSoftness, kCurrentHoodSoftness, kCurrentRoofSoftness,
         kCurrentCaliperSoftness},
        kDefaultSoftness);
  write({kCurrentBodyMetallic, kCurrentSpoilerMetallic, kCurrentHoodMetallic, kCurrentRoofMetallic,
         kCurrentCaliperMetallic},
        0.0f);
  write({kCurrentRimSoftness}, stock.stockRimSoftness);
  write({kCurrentRimMetallic}, stock.stockRimMetallic);
  write({kCurrentWindowColor}, stock.stockWindowColor);
  write({kCurrentBuildType}, "Street");
  write({kCurrentWeight}, stock.weight);
  write({kCurrentSuspensionHeightValue}, stock.stockSuspensionHeight);
  write({kCurrentCamberValue}, stock.stockCamber);
  write({kStockCarViewDistance}, stock.stockCarViewDistance);
  write({kCurrentCarPointMultiplier}, stock.stockLevelPointMultiplier);
}

}  // namespace core
