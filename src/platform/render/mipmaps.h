// The smaller copies of a picture that are sampled from far away, made in memory.
#pragma once

#include <span>
#include <vector>

#include "platform/math/color.h"

namespace platform {

/// A picture of `width` by `height` pixels, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

/// The next smaller level of a picture of `width` by `height` `pixels`: half the size, rounded
/// down but at least a pixel, each pixel the mean of those it covers. So an odd last row or column
/// is taken in with the one before it.
Picture Halved(int width, int height, std::span<const Color32> pixels);

}  // namespace platform
