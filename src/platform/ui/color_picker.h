// The two gradients of a colour picker.
#pragma once

#include "platform/ui/graphic.h"

namespace platform {

/// One hue, with saturation rising to the right and brightness upwards.
class ColorSquare : public Graphic {
 public:
  float hue = 0;  ///< 0..1.

  void SetColor(const HsbColor& picked) { hue = picked.h; }
  void Draw(FlatBrush& brush, const Rect& area) const override;
};

/// Every hue, from 0 at the left to 1 at the right.
class HueBar : public Graphic {
 public:
  void Draw(FlatBrush& brush, const Rect& area) const override;
};

}  // namespace platform
