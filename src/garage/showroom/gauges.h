// The shown car's health and fuel, and its repair.
#pragma once

#include <array>

#include "garage/prelude.h"

namespace garage {

class Gauges : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Ref<GameObject> objGasAndHp;
  Ref<Text> hpText;
  Ref<Image> sliderHp;
  Ref<Image> sliderGas;
  std::array<Sprite, 2> sprGas;  ///< For a low tank, and for a normal one.

  /// Shows the panel with the car's values.
  void Refresh();
  /// For a watched ad.
  void RepairCar();
};

}  // namespace garage
