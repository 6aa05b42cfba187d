// The proving ground: a long strip of asphalt ahead of the car, and one of each hazard behind it.
#pragma once

#include "content/prelude.h"

namespace content {

/// Where a car that drives towards -z first meets each hazard, at ground level.
namespace arena {
inline constexpr Vec3 kKerb{-80, 0, -120};
inline constexpr Vec3 kWall{-40, 0, -120};
inline constexpr Vec3 kRamp{0, 0, -120};
inline constexpr Vec3 kSlope{40, 0, -120};
inline constexpr Vec3 kSand{110, 0, -120};
inline constexpr Vec3 kRough{110, 0, -220};
inline constexpr float kSlopeDegrees = 15;
}  // namespace arena

/// Registers the scene "Arena".
void RegisterArena();

/// The parts of that scene.
void BuildArenaGround();
void BuildArenaHazards();

}  // namespace content
