/*
 * Converts between RGB and hue, saturation and brightness, with hue as a fraction of a six-sector
 * circle that starts at red.
 */
#include "platform/math/color.h"

namespace platform {
namespace {

constexpr float kSectors = 6;

}  // namespace

HsbColor HsbColor::FromColor(Color color) {
  const float high = std::max({color.r, color.g, color.b});
  const float spread = high - std::min({color.r, color.g, color.b});
  if (high <= 0 || spread <= 0) {
    return {0, 0, std::max(high, 0.0f), color.a};
  }
  float sector = (color.g - color.b) / spread;
  if (high == color.g) {
    sector = 2 + (color.b - color.r) / spread;
  } else if (high == color.b) {
    sector = 4 + (color.r - color.g) / spread;
  }
  return {Repeat(sector / kSectors, 1), spread / high, high, color.a};
}

Color HsbColor::ToColor() const {
  const auto channel = [this](float sectorOffset) {
    const float sector = Repeat(sectorOffset + h * kSectors, kSectors);
    // With h at 1/12 and s and b at 1, red, green and blue get sectors 5.5, 3.5 and 1.5, which
    // give 1, 0.5 and 0: orange.
    return Clamp01(b - b * s * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), a};
}

}  // namespace platform
