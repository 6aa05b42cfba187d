/*
 * Moves, fades, tints and fills widgets over time. The `UiTweens` functions give `Tweens::To` a
 * getter and a setter on the widget together with the value to reach. The tweener components
 * instead blend between their own two ends for the `t` they are given.
 */
#include "platform/ui/ui_tweens.h"

namespace platform {
namespace {

/// A tween of one field of `target`; it dies with the target, so the reference stays good.
template <class T>
Tween Field(Object& target, T& field, T to, float seconds) {
  return Tweens::To(
      target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

Tween AnchorAxis(RectTransform& rect, int axis, float to, float seconds) {
  const auto set = [&rect, axis](float value) {
    // The position is read afresh at each step and one axis replaced, so tweens of x and y can run
    // together: writing x = 30 over (10, 5) leaves (30, 5).
    Vec2 position = rect.AnchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
  };
  return Tweens::To(
      rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween UiTweens::Anchor(RectTransform& rect, Vec2 position, float seconds) {
  return Tweens::To(
      rect, [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, position, seconds);
}

Tween UiTweens::AnchorX(RectTransform& rect, float x, float seconds) {
  return AnchorAxis(rect, 0, x, seconds);
}

Tween UiTweens::AnchorY(RectTransform& rect, float y, float seconds) {
  return AnchorAxis(rect, 1, y, seconds);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
  return Field(group, group.alpha, alpha, seconds);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float seconds) {
  return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween UiTweens::Tint(Graphic& graphic, Color color, float seconds) {
  // This writes alpha too, so a `Fade` of the same graphic at the same time would compete for it.
  return Field(graphic, graphic.color, color, seconds);
}

Tween UiTweens::Fill(Image& image, float amount, float seconds) {
  return Tweens::To(
      image, [&image] { return image.FillAmount(); },
      [&image](float value) { image.SetFillAmount(value); }, amount, seconds);
}

void FadeTweener::Apply(float t) {
  const Ref<CanvasGroup> group = Get<CanvasGroup>();
  // Without a group, the object must have a graphic.
  float& alpha = group ? group->alpha : Get<Graphic>()->color.a;
  alpha = Mix(from, to, t);
}

void TintTweener::Apply(float t) {
  Get<Graphic>()->color = Mix(from, to, t);
}

}  // namespace platform
