/*
 * Makes the next mipmap level by averaging blocks of pixels whose edges come from `CoveredFrom`.
 * Neighbouring blocks share an edge, so each source pixel counts exactly once. Both sides must be
 * at least 1, or a block would be empty and its mean a division by zero.
 */
#include "platform/render/mipmaps.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// The first of the `size` pixels that the `index`th of `halved` pixels covers.
int CoveredFrom(int index, int size, int halved) {
  // 5 pixels halved to 2 give the edges 0, 2 and 5, so the blocks are 2 and 3 wide.
  return index * size / halved;
}

}  // namespace

Picture Halved(int width, int height, std::span<const Color32> pixels) {
  Picture half{.width = std::max(width / 2, 1), .height = std::max(height / 2, 1)};
  half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
  for (int y = 0; y < half.height; ++y) {
    const int top = CoveredFrom(y, height, half.height);
    const int bottom = CoveredFrom(y + 1, height, half.height);
    for (int x = 0; x < half.width; ++x) {
      const int left = CoveredFrom(x, width, half.width);
      const int right = CoveredFrom(x + 1, width, half.width);
      std::array<int, 4> sum{};
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Color32 pixel = pixels[static_cast<std::size_t>(row) * width + column];
          sum[0] += pixel.r;
          sum[1] += pixel.g;
          sum[2] += pixel.b;
          sum[3] += pixel.a;
        }
      }
      const int count = (bottom - top) * (right - left);
      const auto mean = [count](int total) {
        // Adding half the count rounds to the nearest: a sum of 6 over 4 pixels gives (6 + 2) / 4
        // = 2.
        return static_cast<std::uint8_t>((total + count / 2) / count);
      };
      Color32 pixel;
      pixel.r = mean(sum[0]);
      pixel.g = mean(sum[1]);
      pixel.b = mean(sum[2]);
      pixel.a = mean(sum[3]);
      half.pixels.push_back(pixel);
    }
  }
  return half;
}

}  // namespace platform
