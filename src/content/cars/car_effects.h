// What glows, burns and smokes on a car, and the places from which it is filmed.
#pragma once

#include "content/cars/body/car_body.h"
#include "content/cars/car_table.h"

namespace world {
class SmokeFXCtrl;
}

namespace content {

/// Adds the flares of every lamp below `parts`, and their holder to `car`.
void AddLampFlares(GameObject& car, GameObject& parts, const CarBody& body,
                   const StockValues& stock);
/// Marks the right-hand exhaust, where the nitro's flames burn and the throttle puffs smoke.
void MarkExhaust(GameObject& chassis, const CarBody& body);
world::SmokeFXCtrl& AddDamageSmoke(GameObject& parts, const CarShape& shape);
/// The blob of shade under a car.
GameObject& AddShadowProjector(GameObject& parent, const CarShape& shape);

void RegisterCarEffects();

}  // namespace content
