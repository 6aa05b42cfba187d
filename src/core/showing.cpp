/*
 * Scales and fades an object together: SetZoom writes both values at once, ZoomTo animates them as
 * one tween, and ZoomIn and ZoomOut build on it.
 */
#include "core/showing.h"

#include "platform/ui/canvas.h"

namespace core {
namespace {

constexpr char kZoomKind[] = "zoom";

}  // namespace

void SetZoom(Transform& rect, CanvasGroup& group, float scale, float alpha) {
  rect.SetLocalScale(scale);
  group.alpha = Clamp01(alpha);
}

Tween ZoomTo(Transform& rect, CanvasGroup& group, float scale, float alpha, float seconds) {
  // Scale and alpha travel as one vector, and x stands for the whole scale.
  const auto get = [&rect, &group] { return Vec2(rect.LocalScale().x, group.alpha); };
  const auto set = [&rect, &group](Vec2 value) { SetZoom(rect, group, value.x, value.y); };
  return Tweens::To(rect, get, set, Vec2(scale, alpha), seconds).OwnedBy(group);
}

Tween ZoomIn(Transform& rect, CanvasGroup& group, float scale, float seconds) {
  // Set first, because the tween starts from the values it finds.
  SetZoom(rect, group, scale, 0);
  return ZoomTo(rect, group, 1, 1, seconds).Replacing(kZoomKind);
}

Tween ZoomOut(Transform& rect, CanvasGroup& group, float scale, float seconds) {
  return ZoomTo(rect, group, scale, 0, seconds).Replacing(kZoomKind);
}

}  // namespace core
