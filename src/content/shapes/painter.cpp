/*
 * Paints into one shared texture, pixel by pixel. Circles and lines pass through Shape, as do
 * rectangles and rings, which turns a signed distance into soft-edged coverage; polygons gather
 * their coverage from scanlines instead. Both ways end in Blend, which asks the brush for a colour
 * in view coordinates and lays it over the pixel. Mottle skips the brush and reshades what is
 * already there, so it belongs after the shapes it should affect.
 */
#include "content/shapes/painter.h"

#include "content/shapes/noise.h"

namespace content {
namespace {

// Vertical coverage comes in steps of a quarter, while horizontal coverage is measured exactly
// along each scanline.
constexpr int kScanlinesPerPixel = 4;

/// Where the outline's edges cross the level line at `y`, from left to right.
void FindCrossings(const Outline& corners, float y, std::vector<float>& crossings) {
  crossings.clear();
  Vec2 from = corners.back();
  for (const Vec2& to : corners) {
    // Counting only one end as inclusive makes a corner that lies on the line count once, so
    // crossings come in pairs. Level edges never pass the test, which also keeps the division
    // below from being by zero.
    if ((from.y <= y) != (to.y <= y)) {
      crossings.push_back(Mix(from.x, to.x, (y - from.y) / (to.y - from.y)));
    }
    from = to;
  }
  std::ranges::sort(crossings);
}

// Positions off the picture land on its border pixels, so callers still have to work out how much
// of that pixel is covered.
int PixelAt(float position, int size) {
  return static_cast<int>(Clamp(position, 0, static_cast<float>(size - 1)));
}

}  // namespace

Brush Brush::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  // Dividing by the squared length makes the dot product run from 0 at one end to 1 at the other.
  const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
  return [=](Vec2 position) { return Lerp(fromColor, toColor, glm::dot(position - from, slope)); };
}

Brush Brush::Radial(Vec2 center, float radius, Color inner, Color outer) {
  return
      [=](Vec2 position) { return Lerp(inner, outer, glm::distance(position, center) / radius); };
}

Painter::Painter(int width, int height, Color background)
    : texture_(std::make_shared<Texture>(width, height, background)) {}

Painter& Painter::SetView(Vec2 min, Vec2 max) {
  origin_ = min;
  // Negative on an axis where max lies below min, which is why Shape sorts its corners and takes
  // absolute sizes.
  pixelSize_ = (max - min) / Vec2(texture_->width, texture_->height);
  return *this;
}

void Painter::Blend(int x, int y, const Brush& brush, float coverage) {
  const Color over = brush.At(ToView(x, y));
  const float alpha = over.a * std::min(coverage, 1.0f);
  Color32& pixel = texture_->At(x, y);
  // An empty pixel has no colour worth mixing in, and leaving here also keeps the total below
  // above zero.
  if (alpha >= 1 || pixel.a == 0) {
    pixel = over.WithAlpha(alpha);
    return;
  }
  const Color under = pixel.ToColor();
  // Half-opaque paint over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour
  // weighs 0.5 / 0.75, or two thirds.
  const float total = alpha + under.a * (1 - alpha);
  pixel = Mix(under, over, alpha / total).WithAlpha(total);
}

Painter& Painter::Fill(const Brush& brush) {
  for (int y = 0; y < texture_->height; ++y) {
    for (int x = 0; x < texture_->width; ++x) {
      Blend(x, y, brush, 1);
    }
  }
  return *this;
}

Painter& Painter::Shape(Vec2 min, Vec2 max, const std::function<float(Vec2)>& distance,
                        const Brush& brush) {
  // The extra pixel on each side leaves room for the soft edge, which reaches past the bounds.
  const Vec2 low = glm::min(ToPixels(min), ToPixels(max)) - 1.0f;
  const Vec2 high = glm::max(ToPixels(min), ToPixels(max)) + 1.0f;
  const float edgeWidth = (std::abs(pixelSize_.x) + std::abs(pixelSize_.y)) / 2;
  for (int y = PixelAt(low.y, texture_->height); y <= PixelAt(high.y, texture_->height); ++y) {
    for (int x = PixelAt(low.x, texture_->width); x <= PixelAt(high.x, texture_->width); ++x) {
      // Coverage is one half on the edge itself, full half a pixel inside and gone half a pixel
      // outside. Deeper inside it exceeds 1, and Blend caps it.
      const float coverage = 0.5f - distance(ToView(x, y)) / edgeWidth;
      if (coverage > 0) {
        Blend(x, y, brush, coverage);
      }
    }
  }
  return *this;
}

Painter& Painter::Rect(Vec2 min, Vec2 max, const Brush& brush, float cornerRadius) {
  const auto distance = [&](Vec2 position) {
    // Measures from the rectangle shrunk by the corner radius; taking the radius off again
    // afterwards rounds the corners. With a radius of 2, the sharp corner gives (2, 2), so 2.83 -
    // 2 = 0.83, which is outside.
    const Vec2 beyond = glm::max(min - position, position - max) + cornerRadius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
           cornerRadius;
  };
  return Shape(min, max, distance, brush);
}

Painter& Painter::Circle(Vec2 center, float radius, const Brush& brush) {
  // A line of no length is just its two round ends, a disc as wide as the line.
  return Line(center, center, radius * 2, brush);
}

Painter& Painter::Ring(Vec2 center, float radius, float width, const Brush& brush) {
  // The radius runs along the middle of the band: radius 10 and width 4 fill from 8 to 12.
  const auto distance = [&](Vec2 position) {
    return std::abs(glm::distance(position, center) - radius) - width / 2;
  };
  return Shape(center - radius - width, center + radius + width, distance, brush);
}

Painter& Painter::Line(Vec2 from, Vec2 to, float width, const Brush& brush) {
  // For a single point a zero slope avoids dividing by zero and keeps the nearest point at the
  // start.
  const Vec2 slope = from == to ? Vec2() : (to - from) / glm::dot(to - from, to - from);
  const auto distance = [&](Vec2 position) {
    return glm::distance(position, Lerp(from, to, glm::dot(position - from, slope))) - width / 2;
  };
  return Shape(glm::min(from, to) - width / 2, glm::max(from, to) + width / 2, distance, brush);
}

Painter& Painter::Polyline(const Outline& points, float width, const Brush& brush) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Each piece is blended separately, so a translucent brush builds up where the round ends
    // overlap. Fewer than two points draw nothing.
    Line(points[i - 1], points[i], width, brush);
  }
  return *this;
}

Painter& Painter::Polygon(const Outline& corners, const Brush& brush) {
  if (corners.size() < 3) {
    return *this;
  }
  Outline pixels;
  Bounds extent;
  for (const Vec2& corner : corners) {
    pixels.push_back(ToPixels(corner));
    extent.Include(Vec3(pixels.back(), 0));
  }
  const int width = texture_->width;
  const int height = texture_->height;
  std::vector<float> coverage(width);
  std::vector<float> crossings;
  for (int y = PixelAt(extent.min.y, height); y <= PixelAt(extent.max.y, height); ++y) {
    for (int line = 0; line < kScanlinesPerPixel; ++line) {
      FindCrossings(pixels, y + (line + 0.5f) / kScanlinesPerPixel, crossings);
      for (std::size_t i = 1; i < crossings.size(); i += 2) {
        for (int x = PixelAt(crossings[i - 1], width); x <= PixelAt(crossings[i], width); ++x) {
          // Adds the part of the pixel between the two crossings. From 2.25 to 4.5, pixel 2 gets
          // 0.75, pixel 3 gets 1 and pixel 4 gets 0.5.
          coverage[x] += Clamp01(crossings[i] - x) - Clamp01(crossings[i - 1] - x);
        }
      }
    }
    for (int x = PixelAt(extent.min.x, width); x <= PixelAt(extent.max.x, width); ++x) {
      if (coverage[x] > 0) {
        // The exchange clears the entry for the next row, which reuses the same buffer.
        Blend(x, y, brush, std::exchange(coverage[x], 0) / kScanlinesPerPixel);
      }
    }
  }
  return *this;
}

Painter& Painter::Mottle(float amount, int cells, int octaves, std::uint32_t seed) {
  const Vec2 scale = Vec2(static_cast<float>(cells)) / Vec2(texture_->width, texture_->height);
  for (int y = 0; y < texture_->height; ++y) {
    for (int x = 0; x < texture_->width; ++x) {
      // Using the cell count as the period as well makes the noise meet itself at opposite
      // borders.
      const float noise = FractalNoise(Vec2(x, y) * scale, octaves, seed, cells);
      Color32& pixel = texture_->At(x, y);
      // Noise of 0.5 leaves a pixel unchanged; with an amount of 0.2, noise of 0.75 gives a factor
      // of 1.1.
      pixel = pixel.ToColor().Shaded(1 + amount * (2 * noise - 1));
    }
  }
  return *this;
}

TexturePtr Painter::Finish(bool repeat) {
  texture_->repeat = repeat;
  return texture_;
}

}  // namespace content
