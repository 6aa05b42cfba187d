// The catalogue of cars, their ownership, and the keys that a car starts with.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace core {

class StockCarProperties;
struct StockValues;

struct DataCarObj {
  Ref<GameObject> carObj;  ///< A loaded model.
  Ref<StockCarProperties> stock;

  Ref<GameObject> CarObj() const { return carObj; }
  Ref<StockCarProperties> Stock() const { return stock; }
};

class DataCarManager : public Component {
 public:
  std::vector<DataCarObj> listDataCarObj;  ///< In the order in which the garage lists them.

  const std::vector<DataCarObj>& ListDataCarObj() const { return listDataCarObj; }
  /// Empty for an id that is not in the catalogue.
  Ref<GameObject> GetCar(const std::string& id) const;
  std::string GetNameCar(const std::string& id) const;
  /// Gives the car its default keys; an id that is not in the catalogue writes nothing.
  void SetCar(const std::string& id) const;

 private:
  DataCarObj Find(const std::string& id) const;
};

bool OwnsCar(const std::string& id);
/// Writes a car's stock look. Its LEDs, upgrades, health, fuel and totals are left alone.
void WriteCarDefaults(const StockValues& stock);

}  // namespace core
