// Paints textures with anti-aliased shapes. Positions are pixels from the bottom left, unless a
// view is set.
#pragma once

#include <functional>

#include "content/shapes/mesh_builder.h"

namespace content {

/// What a shape is filled with: one colour, or a colour for each position.
class Brush {
 public:
  Brush(Color color) : color_(color) {}
  template <std::invocable<Vec2> Shade>
  Brush(Shade shade) : shade_(std::move(shade)) {}

  static Brush Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  static Brush Radial(Vec2 center, float radius, Color inner, Color outer);

  Color At(Vec2 position) const { return shade_ ? shade_(position) : color_; }

 private:
  Color color_;
  std::function<Color(Vec2)> shade_;
};

class Painter {
 public:
  Painter(int width, int height, Color background = kClear);

  /// From now on the picture spans `min` to `max`.
  Painter& SetView(Vec2 min, Vec2 max);

  // Each shape is laid over what is there.
  Painter& Fill(const Brush& brush);
  Painter& Rect(Vec2 min, Vec2 max, const Brush& brush, float cornerRadius = 0);
  Painter& Circle(Vec2 center, float radius, const Brush& brush);
  Painter& Ring(Vec2 center, float radius, float width, const Brush& brush);
  /// With round ends.
  Painter& Line(Vec2 from, Vec2 to, float width, const Brush& brush);
  Painter& Polyline(const Outline& points, float width, const Brush& brush);
  Painter& Polygon(const Outline& corners, const Brush& brush);
  /// Fills where `distance`, the signed distance to a shape's edge, is negative.
  Painter& Shape(Vec2 min, Vec2 max, const std::function<float(Vec2)>& distance,
                 const Brush& brush);
  /// Lightens and darkens by up to `amount`, in blotches of which `cells` fit across. It tiles.
  Painter& Mottle(float amount, int cells, int octaves = 1, std::uint32_t seed = 1);

  /// The picture; painting on changes it.
  TexturePtr Finish(bool repeat = true);

 private:
  Vec2 ToView(int x, int y) const { return origin_ + (Vec2(x, y) + 0.5f) * pixelSize_; }
  Vec2 ToPixels(Vec2 position) const { return (position - origin_) / pixelSize_; }
  void Blend(int x, int y, const Brush& brush, float coverage);

  TexturePtr texture_;
  Vec2 origin_;
  Vec2 pixelSize_{1};
};

}  // namespace content
