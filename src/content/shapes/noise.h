// Seeded value noise for textures and land. GLM's gradient noise takes no seed and is several
// times slower, which shows when a scene paints its textures while it loads.
#pragma once

#include <cstdint>

#include "content/prelude.h"

namespace content {

/// In 0..1, with features one unit apart. With a `period` it repeats after that many units.
float Noise(Vec2 position, std::uint32_t seed = 1, int period = 0);
/// `Noise` with finer and fainter layers on top; also in 0..1.
float FractalNoise(Vec2 position, int octaves, std::uint32_t seed = 1, int period = 0);

}  // namespace content
