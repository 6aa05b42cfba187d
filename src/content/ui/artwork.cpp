/*
 * Builds a picture as a list of layers. Each drawing call traces its path text into points and
 * appends a layer, so later calls come later in the list, and ShowOn copies the list into a
 * Drawing on a widget.
 */
#include "content/ui/artwork.h"

#include <sstream>

namespace content::ui {
namespace {

constexpr int kCurveSteps = 9;

}  // namespace

void Artwork::Shape(std::string_view path, Color top, Color bottom) {
  layers_.push_back({Trace(path), top, bottom, edge_, edgeWidth_});
}

void Artwork::Symmetric(std::string_view half, Color top, Color bottom) {
  Shape(half, top, bottom);
  std::vector<Vec2>& points = layers_.back().points;
  // The first and last points lie on the middle line and are not repeated: of five points, 3, 2
  // and 1 are mirrored, in that order, to close the outline.
  for (std::size_t i = points.size() - 2; i > 0; --i) {
    points.push_back(Mirrored(points[i]));
  }
}

void Artwork::Patch(std::string_view path, Color color) {
  layers_.push_back({Trace(path), color, color});
}

void Artwork::Line(std::string_view path, Color color, float width) {
  layers_.push_back({.points = Trace(path), .line = color, .lineWidth = width, .closed = false});
}

void Artwork::Paired(const std::function<void()>& draw) {
  draw();
  // Only layers from the second run are mirrored, so `draw` should add the same things both times.
  const std::size_t first = layers_.size();
  draw();
  for (std::size_t i = first; i < layers_.size(); ++i) {
    for (Vec2& point : layers_[i].points) {
      point = Mirrored(point);
    }
  }
}

Drawing& Artwork::ShowOn(GameObject& widget) const {
  auto& drawing = widget.Add<Drawing>();
  drawing.layers = layers_;
  drawing.view = {{}, sheet_};
  return drawing;
}

std::vector<Vec2> Artwork::Trace(std::string_view path) const {
  std::istringstream text{std::string(path)};
  const auto next = [&] {
    Vec2 point;
    text >> point.x >> point.y;
    return Vec2(point.x, sheet_.y - point.y);
  };
  std::vector<Vec2> points;
  for (char command = 0; text >> command;) {
    if (command != 'C') {
      points.push_back(next());
      continue;
    }
    // A curve starts at the last point, so one must come before it.
    const Vec2 a = points.back();
    const Vec2 b = next();
    const Vec2 c = next();
    const Vec2 d = next();
    // Starts at 1, as point `a` is already in the list.
    for (int step = 1; step <= kCurveSteps; ++step) {
      const float t = static_cast<float>(step) / kCurveSteps;
      const Vec2 middle = Mix(b, c, t);
      points.push_back(Mix(Mix(Mix(a, b, t), middle, t), Mix(middle, Mix(c, d, t), t), t));
    }
  }
  return points;
}

}  // namespace content::ui
