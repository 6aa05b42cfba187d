// The twelve cars: their prices, their stock values and how they drive.
#pragma once

#include <span>
#include <string_view>

#include "content/prelude.h"
#include "core/car/stock_car_properties.h"

namespace content {

struct CarShape;

struct CarEntry {
  StockValues stock;
  const CarShape* shape = nullptr;
  float grip = 1;         ///< Scales the tyres' grip.
  float driftAngle = 34;  ///< Degrees of slide at full lock.
  float enginePitch = 2;  ///< At full revs, before any upgrade.
};

/// In the order of their ids, which is the showroom's.
std::span<const CarEntry> CarTable();
/// The first car when none has that id.
const CarEntry& CarEntryOf(std::string_view id);

}  // namespace content
