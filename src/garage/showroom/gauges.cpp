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
  hpText->text = std::to_string(static_cast<int>(car.hp));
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
