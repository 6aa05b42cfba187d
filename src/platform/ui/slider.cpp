/*
 * Turns touches into a value and shows it on the optional fill and thumb.
 */
#include "platform/ui/slider.h"

namespace platform {

void Slider::SetValue(float value) {
  const float previous = std::exchange(value_, Clamp01(value));
  if (fill) {
    fill->SetFillAmount(value_);
  }
  if (thumb) {
    thumb->SetAnchor({value_, 0.5f});
  }
  // Comes last, so a handler finds the value and both parts already updated.
  if (value_ != previous && onChanged) {
    onChanged(value_);
  }
}

void Slider::OnPress(bool /*pressed*/) {
  FollowFinger();
}

void Slider::OnDrag(Vec2 /*delta*/) {
  FollowFinger();
}

void Slider::FollowFinger() {
  const Rect area = rect().LocalRect();
  const float x = rect().ScreenToLocal(Pointer()).x;
  // A width of 200 about the origin with margins of 20 maps -80..80 to 0..1, so 40 gives 0.75.
  SetValue(InverseLerp(area.min.x + endMargin, area.max.x - endMargin, x));
}

}  // namespace platform
