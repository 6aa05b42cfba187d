/*
 * Halves small grey pictures once and compares size, red channel and opacity with values worked
 * out by hand, including odd widths and heights and the single pixel that cannot shrink further.
 */
#include "platform/render/mipmaps.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using platform::Color32;
using platform::Halved;

/// A grey of that level, opaque.
Color32 Grey(std::uint8_t level) {
  Color32 pixel;
  pixel.r = pixel.g = pixel.b = level;
  return pixel;
}

std::vector<std::uint8_t> Reds(const std::vector<Color32>& pixels) {
  std::vector<std::uint8_t> reds;
  for (const Color32& pixel : pixels) {
    reds.push_back(pixel.r);
  }
  return reds;
}

TEST(Mipmaps, EachPixelIsTheMeanOfThoseItCoversDownToOne) {
  struct Case {
    int width;
    int height;
    std::vector<std::uint8_t> levels;
    int halfWidth;
    int halfHeight;
    std::vector<std::uint8_t> means;
  };
  // Levels run row by row. In the 4 by 2 picture the first mean covers 0 and 100 above 200 and 60,
  // so 360 / 4 = 90; the second covers 10, 20, 30 and 40, so 100 / 4 = 25.
  const Case cases[] = {
      {4, 2, {0, 100, 10, 20, 200, 60, 30, 40}, 2, 1, {90, 25}},
      // The odd last column is taken in with the one before it.
      {3, 1, {30, 60, 90}, 1, 1, {60}},
      {5, 1, {0, 0, 90, 90, 90}, 2, 1, {0, 90}},
      {1, 3, {10, 20, 90}, 1, 1, {40}},
      {1, 1, {77}, 1, 1, {77}},
  };
  for (const Case& test : cases) {
    std::vector<Color32> pixels;
    for (const std::uint8_t level : test.levels) {
      pixels.push_back(Grey(level));
    }
    const platform::Picture half = Halved(test.width, test.height, pixels);
    EXPECT_EQ(half.width, test.halfWidth) << test.width << "x" << test.height;
    EXPECT_EQ(half.height, test.halfHeight) << test.width << "x" << test.height;
    EXPECT_EQ(Reds(half.pixels), test.means) << test.width << "x" << test.height;
    EXPECT_EQ(half.pixels.front().a, 255);
  }
}

}  // namespace
}  // namespace test
