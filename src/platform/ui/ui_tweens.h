// Tweens and tweeners of what only widgets have.
#pragma once

#include "platform/tween/tweener.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace platform {

struct UiTweens {
  static Tween Anchor(RectTransform& rect, Vec2 position, float seconds);
  static Tween AnchorX(RectTransform& rect, float x, float seconds);
  static Tween AnchorY(RectTransform& rect, float y, float seconds);
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  static Tween Tint(Graphic& graphic, Color color, float seconds);
  static Tween Fill(Image& image, float amount, float seconds);
};

/// Between two alphas of its object's canvas group, or of its graphic when it has no group.
class FadeTweener : public Tweener {
 public:
  float from = 0;
  float to = 1;

 protected:
  void Apply(float t) override;
};

/// Between two colours of its object's graphic.
class TintTweener : public Tweener {
 public:
  Color from = kWhite;
  Color to = kWhite;

 protected:
  void Apply(float t) override;
};

}  // namespace platform
