/*
 * Fits `view` into the widget with one scale, then fills and strokes the layers in order, so later
 * ones cover earlier ones.
 */
#include "platform/ui/drawing.h"

#include "platform/ui/paint/flat_brush.h"

namespace platform {

void Drawing::Draw(FlatBrush& brush, const Rect& area) const {
  const Vec2 fit = area.Size() / view.Size();
  const float scale = std::min(fit.x, fit.y);
  // Sets the bottom middles on each other. A 100 by 50 view in a 300 by 100 area gets scale 2 and
  // leaves 50 free on either side.
  const Vec2 origin = area.At({0.5f, 0}) - view.At({0.5f, 0}) * scale;
  for (const Layer& layer : layers) {
    Outline outline;
    Rect box{area.max, area.min};
    for (const Vec2 point : layer.points) {
      outline.push_back(origin + point * scale);
      box = {glm::min(box.min, outline.back()), glm::max(box.max, outline.back())};
    }
    if (layer.closed) {
      outline = Tidied(std::move(outline));
      brush.Fill(outline, {box, layer.top * color, layer.bottom * color});
    }
    if (layer.lineWidth > 0) {
      const Color line = layer.line * color;
      brush.Stroke(outline, layer.closed, layer.lineWidth * scale, {box, line, line});
    }
  }
}

}  // namespace platform
