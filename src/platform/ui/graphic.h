// The base of whatever draws inside a widget's rectangle. An object has one at most.
#pragma once

#include "platform/math/color.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class FlatBrush;

class Graphic : public Widget {
 public:
  Color color = kWhite;        ///< Multiplies everything it draws.
  bool blocksTouches = false;  ///< Keeps touches from the controls under it.

  virtual void Draw(FlatBrush& brush, const Rect& area) const = 0;
};

}  // namespace platform
