// Draws illustrations from path texts: "M x y" starts, "L x y" is a straight piece and
// "C x1 y1 x2 y2 x y" a cubic curve, on a sheet whose y runs down from the top.
#pragma once

#include <functional>
#include <string_view>

#include "content/prelude.h"
#include "platform/ui/drawing.h"

namespace content::ui {

class Artwork {
 public:
  /// Shapes are edged with a line of this colour and width.
  Artwork(Vec2 sheet, Color edge, float edgeWidth)
      : sheet_(sheet), edge_(edge), edgeWidth_(edgeWidth) {}

  void Shape(std::string_view path, Color top, Color bottom);
  /// A shape from its left half, which begins and ends on the middle of the sheet.
  void Symmetric(std::string_view half, Color top, Color bottom);
  /// A shape without an edge.
  void Patch(std::string_view path, Color color);
  void Line(std::string_view path, Color color, float width);
  /// Whatever `draw` adds is added again in mirror image.
  void Paired(const std::function<void()>& draw);

  Drawing& ShowOn(GameObject& widget) const;

 private:
  std::vector<Vec2> Trace(std::string_view path) const;
  Vec2 Mirrored(Vec2 point) const { return {sheet_.x - point.x, point.y}; }

  Vec2 sheet_;
  Color edge_;
  float edgeWidth_;
  std::vector<Drawing::Layer> layers_;
};

}  // namespace content::ui
