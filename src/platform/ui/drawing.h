// An illustration made of flat layers, sharp at any size.
#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace platform {

class Drawing : public Graphic {
 public:
  struct Layer {
    std::vector<Vec2> points;
    Color top = kClear;  ///< The fill, which is graded down the layer's own height...
    Color bottom = kClear;
    Color line = kClear;  ///< ...and the line along the points.
    float lineWidth = 0;
    bool closed = true;  ///< An open layer is only a line.
  };

  std::vector<Layer> layers;  ///< Back to front.
  /// The part of the layers' space that is fitted into the rectangle, keeping its shape and
  /// standing on the bottom edge.
  Rect view;

  void Draw(FlatBrush& brush, const Rect& area) const override;
};

}  // namespace platform
