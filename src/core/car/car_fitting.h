// Steps that the drive, the showroom and the previews share when they dress a placed car.
#pragma once

#include <string_view>

#include "core/car/car_keepers.h"

namespace core {

std::string RimPath(std::string_view rimID);
std::string TirePath(std::string_view tireSizeID, std::string_view tireType = "Standard");

/// Which wheels are turned half round on their mounts.
enum class TurnedSide { kLeft, kRight };

/// A copy of a rim or tyre on each mount, with its diameter scaled by `size`.
WheelObjects MountWheels(const WheelObjects& mounts, const ModelName& model, TurnedSide turned,
                         float size = 1);

/// How much larger the LEDs' glow is than the car's shadow.
inline constexpr float kLedSpread = 1.15f;

/// A copy of the car's shadow projector, 0.1 m lower.
Ref<GameObject> CopyShadowProjector(const CarKeeper& keeper);
/// Makes `keeper.ledProjector`: such a copy, a little larger and in the LEDs' material.
void FitLedProjector(CarKeeper& keeper);

/// Makes the points ahead of and behind the car from which its flares fade.
void CreateLensPivots(CarKeeper& keeper, GameObject& partsMount);
/// Hands this car's pivots to the flares.
void UseLensPivots(const CarKeeper& keeper);

}  // namespace core
