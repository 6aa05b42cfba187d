/*
 * Blends hashed random values from the four corners of a unit cell; the fractal form sums such
 * layers, each at twice the frequency and half the weight of the last.
 */
#include "content/shapes/noise.h"

#include "platform/math/rng.h"

namespace content {

float Noise(Vec2 position, std::uint32_t seed, int period) {
  const Vec2 cell = glm::floor(position);
  const auto wrap = [period](float value) -> std::uint64_t {
    const int whole = static_cast<int>(value);
    // The second remainder brings negative cells into range: with a period of 4, cell -1 becomes
    // 3.
    return static_cast<std::uint32_t>(period > 0 ? (whole % period + period) % period : whole);
  };
  const auto corner = [&](float x, float y) {
    return Rng((wrap(cell.x + x) << 32 | wrap(cell.y + y)) + seed * 0x632be59bd9b4e019ULL).Value();
  };
  const Vec2 t = glm::smoothstep(0.0f, 1.0f, position - cell);
  return Mix(Mix(corner(0, 0), corner(1, 0), t.x), Mix(corner(0, 1), corner(1, 1), t.x), t.y);
}

float FractalNoise(Vec2 position, int octaves, std::uint32_t seed, int period) {
  float sum = 0;
  float total = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    const auto frequency = static_cast<float>(1 << octave);
    // The period grows with the frequency, so each octave repeats over the same distance.
    sum += Noise(position * frequency, seed + octave, period << octave) / frequency;
    total += 1 / frequency;
  }
  return sum / total;
}

}  // namespace content
