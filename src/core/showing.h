// Showing, hiding and zooming the objects of a screen. An object that is missing, or already
// destroyed, is passed over.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace platform {
class CanvasGroup;
}

namespace core {

/// Seconds in which a pop-up zooms in or out.
inline constexpr float kPopUpSeconds = 0.3f;
/// The scale from which most pop-ups zoom in.
inline constexpr float kPopUpScale = 1.5f;

/// `target` is an object, or a component whose object is meant.
template <class T>
void SetShown(const Ref<T>& target, bool shown) {
  if (target) {
    target->SetActive(shown);
  }
}

template <class T>
void SetShown(const std::vector<Ref<T>>& targets, bool shown) {
  for (const Ref<T>& target : targets) {
    SetShown(target, shown);
  }
}

template <class... Targets>
void Show(const Targets&... targets) {
  (SetShown(targets, true), ...);
}

template <class... Targets>
void Hide(const Targets&... targets) {
  (SetShown(targets, false), ...);
}

/// By the object's own switch, whatever its parents'.
inline bool IsShown(Ref<GameObject> object) {
  return object && object->ActiveSelf();
}
inline bool IsShown(Ref<Component> component) {
  return component && component->gameObject().ActiveSelf();
}

void SetZoom(Transform& rect, CanvasGroup& group, float scale, float alpha);
/// One tween of both the scale and the alpha, from what they are when it begins.
Tween ZoomTo(Transform& rect, CanvasGroup& group, float scale, float alpha, float seconds);
/// From `scale` and transparent to full size and opaque, in place of any zoom under way.
Tween ZoomIn(Transform& rect, CanvasGroup& group, float scale = kPopUpScale,
             float seconds = kPopUpSeconds);
/// To `scale` and transparent, in place of any zoom under way.
Tween ZoomOut(Transform& rect, CanvasGroup& group, float scale = kPopUpScale,
              float seconds = kPopUpSeconds);

}  // namespace core
