#include "platform/ui/widget_tree.h"

#include <algorithm>

#include "platform/scene/application.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

constexpr float kInvisibleAlpha = 0.004f;
constexpr float kDisabledAlpha = 0.75f;
constexpr float kDisabledShade = 0.5f;

template <class T>
T* EnabledOn(const GameObject& object) {
  T* component = object.Get<T>().Get();
  return component && component->Enabled() ? component : nullptr;
}

template <class T>
T* IfEnabled(T* component) {
  return component && component->Enabled() ? component : nullptr;
}

void ApplyControlLook(WidgetView& view) {
  const Control& control = *view.control;
  if (!control.interactable) {
    view.alpha *= kDisabledAlpha;
    view.shade *= kDisabledShade;
  } else if (control.Held()) {
    const Vec2 center = view.toPixels(view.area.Center());
    view.shade *= control.pressedShade;
    view.pressed = {view.pressed.axes * control.pressedScale,
                    view.pressed(center * (1 - control.pressedScale))};
  }
}

/// Works out what `rect` inherits, on top of what `view` holds from above it. False when it, and
/// so everything below it, cannot be seen. `middle` is the screen's centre in pixels, where a
/// canvas's origin lies.
bool Inherit(RectTransform& rect, WidgetView& view, float pixelsPerUnit, Vec2 middle) {
  // Only the first of each kind counts, as for `Get`.
  const auto [firstGroup, firstMask, firstGraphic, control] =
      rect.gameObject().GetFirst<CanvasGroup, RectMask, Graphic, Control>();
  if (const CanvasGroup* group = IfEnabled(firstGroup)) {
    view.alpha *= Clamp01(group->alpha);
    view.touchable &= group->blocksRaycasts;
  }
  const Mat4& matrix = rect.Matrix();
  view.toPixels = {glm::mat2(matrix) * pixelsPerUnit, Vec2(matrix[3]) * pixelsPerUnit + middle};
  view.area = rect.LocalRect();
  if (const RectMask* mask = IfEnabled(firstMask)) {
    const Rect padded{view.area.min + Vec2(mask->padding.x, mask->padding.y),
                      view.area.max - Vec2(mask->padding.z, mask->padding.w)};
    view.clip = padded.Empty() ? Rect{} : view.clip.Within(view.toPixels.Box(padded));
  }
  const bool flattened = std::abs(glm::determinant(view.toPixels.axes)) < 1e-6f;
  if (view.alpha < kInvisibleAlpha || view.clip.Empty() || flattened) {
    return false;
  }

  view.rect = &rect;
  view.graphic = IfEnabled(firstGraphic);
  view.control = control;
  if (view.control) {
    ApplyControlLook(view);
  }
  return true;
}

RectTransform* ShownWidget(Transform* child) {
  auto* widget = ComponentAs<RectTransform>(child);
  return widget && child->gameObject().ActiveSelf() ? widget : nullptr;
}

void WalkBelow(RectTransform& rect, WidgetView view, float pixelsPerUnit, Vec2 middle,
               const WidgetTree::Visitor& visit) {
  if (!Inherit(rect, view, pixelsPerUnit, middle)) {
    return;
  }
  if (view.graphic || view.control) {
    visit(view);
  }
  for (Transform* child : rect.Children()) {
    if (RectTransform* widget = ShownWidget(child)) {
      WalkBelow(*widget, view, pixelsPerUnit, middle, visit);
    }
  }
}

/// The same walk backwards, which ends when `pick` takes a widget. Nothing at or below a widget
/// for which `skip` is true is visited, so `skip` must hold for all of them whenever it holds for
/// one.
template <class Pick, class Skip>
bool WalkAbove(RectTransform& rect, WidgetView view, float pixelsPerUnit, Vec2 middle,
               const Pick& pick, const Skip& skip) {
  if (!Inherit(rect, view, pixelsPerUnit, middle) || skip(view)) {
    return false;
  }
  const std::vector<Transform*>& children = rect.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    RectTransform* widget = ShownWidget(*child);
    if (widget && WalkAbove(*widget, view, pixelsPerUnit, middle, pick, skip)) {
      return true;
    }
  }
  return (view.graphic || view.control) && pick(view);
}

}  // namespace

Rect Affine::Box(const Rect& area) const {
  const Vec2 half = area.Size() / 2.0f;
  const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
  const Vec2 center = (*this)(area.Center());
  return {center - reach, center + reach};
}

void WidgetTree::BeginFrame() {
  std::erase_if(canvases_, [](Ref<Canvas> canvas) { return !canvas; });
  const Vec2 size = Canvas::Size();
  for (const Ref<Canvas> canvas : canvases_) {
    if (canvas->rect().Size() != size) {
      canvas->rect().SetPlacement({.size = size});
    }
  }
}

std::vector<Canvas*> WidgetTree::Shown() {
  BeginFrame();  // The screen may have been resized, or a scene loaded, since.
  std::vector<Canvas*> ordered;
  ordered.reserve(canvases_.size());
  for (const Ref<Canvas> canvas : canvases_) {
    if (canvas->Enabled() && canvas->gameObject().ActiveInHierarchy()) {
      ordered.push_back(canvas.Get());
    }
  }
  // Sorted in place and stably: there are few, and they are mostly in order already.
  const auto before = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
  for (auto next = ordered.begin(); next != ordered.end(); ++next) {
    std::rotate(std::upper_bound(ordered.begin(), next, *next, before), next, next + 1);
  }
  return ordered;
}

void WidgetTree::Walk(const Visitor& visit) {
  const Vec2 screen = Screen::Size();
  for (Canvas* canvas : Shown()) {
    WalkBelow(canvas->rect(), {.clip = {Vec2(0), screen}}, canvas->PixelsPerWorldUnit(),
              screen / 2.0f, visit);
  }
}

Widget* WidgetTree::TopAt(Vec2 pixel) {
  Widget* top = nullptr;
  // Below what cannot be touched there, nothing can: both are inherited.
  const auto untouchable = [pixel](const WidgetView& view) {
    return !view.touchable || !view.clip.Contains(pixel);
  };
  const auto pick = [&top, pixel](const WidgetView& view) {
    const Vec2 local = glm::inverse(view.toPixels.axes) * (pixel - view.toPixels.origin);
    if (!view.area.Contains(local)) {
      return false;
    }
    if (view.control && view.control->Hits(local)) {
      top = view.control;
    } else if (view.graphic && view.graphic->blocksTouches) {
      top = view.graphic;
    }
    return top != nullptr;
  };
  const Vec2 screen = Screen::Size();
  const std::vector<Canvas*> shown = Shown();
  for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
    if (WalkAbove((*canvas)->rect(), {.clip = {Vec2(0), screen}}, (*canvas)->PixelsPerWorldUnit(),
                  screen / 2.0f, pick, untouchable)) {
      break;
    }
  }
  return top;
}

bool Responds(const Control& control) {
  for (Ref<GameObject> object = control.gameObject(); object; object = object->Parent()) {
    const CanvasGroup* group = EnabledOn<CanvasGroup>(*object);
    if (group && !group->interactable) {
      return false;
    }
  }
  return control.interactable && control.Running();
}

}  // namespace platform
