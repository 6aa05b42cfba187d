// A sprite in a rectangle, whole or partly filled.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace platform {

class Image : public Graphic {
 public:
  /// Horizontal fills from the left, vertical from the bottom, radial clockwise.
  enum class Fill { kHorizontal, kVertical, kRadial };

  Sprite sprite;
  Fill fill = Fill::kHorizontal;
  float arcStart = 0;      ///< Where a radial fill begins: degrees clockwise from the top.
  float arcDegrees = 360;  ///< What a whole radial fill covers; negative runs anticlockwise.

  float FillAmount() const { return fillAmount_; }
  /// Held to 0..1.
  void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }
  /// Gives the rectangle the sprite's native size, if it has one.
  void SetNativeSize();

  void Draw(FlatBrush& brush, const Rect& area) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace platform
