#include "garage/showroom/gauges.h"

#include "core/car/stock_car_properties.h"
#include "core/keys.h"

namespace garage {
namespace {

constexpr float kLowFuel = 20;

}  // namespace

void Gauges::Refresh() {
  const StockCarProperties& car = *TheManager.scp;
  Show(objGasAndHp);
  // A wreck may be saved with health below 0; the gauge shows no less than 0.
  hpText->text = std::to_string(static_cast<int>(std::max(car.hp, 0.0f)));
  sliderHp->SetFillAmount(car.hp / StockCarProperties::kFull);
  sliderGas->SetFillAmount(car.gas / StockCarProperties::kFull);
  sliderGas->sprite = sprGas[car.gas <= kLowFuel ? 0 : 1];
}

void Gauges::RepairCar() {
  ShowRewardVideo(AdsRwPos::repairCar, [this] {
    TheManager.RepairCarBody();
    Prefs::AddInt(keys::kCountRepairCar);
    Refresh();
  });
}

}  // namespace garage
