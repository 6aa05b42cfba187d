/*
 * Turns each frame's input events into presses, drags and clicks on controls. A finger or key that
 * lands on a control becomes an entry in `holds_`, which `Grab` starts and `LetGo` ends. Several
 * holds can share one control, whose `holders_` counts them: the press is sent with the first and
 * the release after the last. Handlers may remove or disable controls, so `BeginFrame` drops the
 * holds whose control is lost before the first event and again after each one.
 */
#include "platform/ui/touch/touch_router.h"

#include "platform/input/input.h"
#include "platform/scene/application.h"
#include "platform/scene/guard.h"
#include "platform/ui/widget_tree.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr float kDragThreshold = 0.014f;  ///< A share of the screen's height.

/// Calls a control's own handler and then the callback that was set on it.
template <class Handler, class Callback, class... Args>
void Send(Control& control, Handler handler, Callback callback, Args... args) {
  Guard(typeid(control), [&] {
    (control.*handler)(args...);
    if (callback) {
      callback(args...);
    }
  });
}

// A blocking graphic on top, or a control that does not respond, gives null; nothing beneath it is
// tried.
Ref<Control> ControlAt(Vec2 pixel) {
  auto* control = ComponentAs<Control>(WidgetAt(pixel).Get());
  return control && Responds(*control) ? control : nullptr;
}

Ref<Control> DraggableAbove(const Control& control) {
  for (Ref<GameObject> object = control.gameObject().Parent(); object; object = object->Parent()) {
    const Ref<Control> above = object->Get<Control>();
    if (above && above->draggable && Responds(*above)) {
      return above;
    }
  }
  return {};
}

}  // namespace

TouchRouter::TouchRouter() {
  Input::Events();  // Starts the input first, so that it runs before this in every frame.
}

void TouchRouter::Bind(Control& control, std::string key) {
  std::erase_if(bindings_, [](const Binding& binding) { return !binding.control; });
  bindings_.push_back({control, std::move(key)});
}

template <class Predicate>
void TouchRouter::Lift(Predicate matches, bool mayClick) {
  for (auto hold = std::ranges::find_if(holds_, matches); hold != holds_.end();
       hold = std::ranges::find_if(holds_, matches)) {
    // Copied and erased before `LetGo`, which searches `holds_` for another hold on the same
    // control and must not find this one.
    const Hold lifted = *hold;
    holds_.erase(hold);
    LetGo(lifted, mayClick);
  }
}

void TouchRouter::BeginFrame() {
  const auto lost = [](const Hold& hold) { return !hold.control || !Responds(*hold.control); };
  Lift(lost, false);
  for (const InputEvent& event : Input::Events()) {
    Route(event);
    Lift(lost, false);
  }
  // By index: a press may build controls that bind keys.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    const Control* control = bindings_[i].control.Get();
    if (control && control->takesHeldKeys && control->Running() && Input::Key(bindings_[i].key)) {
      // The key is copied because a press may bind more keys, and a growing `bindings_` would move
      // the string.
      PressWithKey(std::string(bindings_[i].key), true);
    }
  }
}

void TouchRouter::Route(const InputEvent& event) {
  const auto sameFinger = [&event](const Hold& hold) {
    return hold.key.empty() && hold.finger == event.finger;
  };
  switch (event.kind) {
    case Kind::kFingerDown:
      Lift(sameFinger, false);
      if (const Ref<Control> control = ControlAt(event.position)) {
        holds_.push_back({control, event.finger, "", event.position, event.position});
        Grab(holds_.back());
      }
      break;
    case Kind::kFingerMove:
      MoveFinger(event.finger, event.position);
      break;
    case Kind::kFingerUp:
      Lift(sameFinger, true);
      break;
    case Kind::kKeyDown:
      PressWithKey(event.key, false);
      break;
    case Kind::kKeyUp:
      Lift([&event](const Hold& hold) { return hold.key == event.key; }, true);
      break;
    case Kind::kReleaseAll:
      Lift([](const Hold&) { return true; }, false);
      break;
  }
}

void TouchRouter::PressWithKey(const std::string& key, bool alreadyHeld) {
  // A key that already holds something is ignored, which keeps the check for held keys from
  // pressing again in every frame.
  if (std::ranges::find(holds_, key, &Hold::key) != holds_.end()) {
    return;
  }
  for (const Binding& binding : bindings_) {
    const Ref<Control> control = binding.control;
    if (binding.key != key || !control || !control->Running() ||
        (alreadyHeld && !control->takesHeldKeys)) {
      continue;
    }
    const Vec2 center = control->rect().LocalToScreen(control->rect().LocalRect().Center());
    // A key acts like a finger on the control's centre: when that is off the screen or under
    // another widget, the next binding gets its chance.
    if (Rect{Vec2(0), Screen::Size()}.Contains(center) && ControlAt(center) == control) {
      holds_.push_back({control, 0, key, center, center});
      Grab(holds_.back());
      return;
    }
  }
}

void TouchRouter::MoveFinger(int finger, Vec2 position) {
  const auto hold = std::ranges::find_if(
      holds_, [finger](const Hold& held) { return held.key.empty() && held.finger == finger; });
  if (hold == holds_.end()) {
    return;
  }
  const Vec2 previous = std::exchange(hold->position, position);
  // On a screen 1000 pixels high, a drag starts more than 14 pixels from where the finger landed.
  if (!hold->dragging && glm::distance(position, hold->start) > kDragThreshold * Screen::Size().y) {
    BeginDrag(*hold);
  }
  // Read only now, as `BeginDrag` may have handed the hold to another control.
  Control& control = *hold->control;
  if (control.finger_ != finger && !control.byKey_) {
    return;  // A control follows the finger that touched it last.
  }
  control.pointer_ = position;
  if (hold->dragging) {
    const Vec2 delta =
        control.rect().ScreenToLocal(position) - control.rect().ScreenToLocal(previous);
    Guard(typeid(control), [&] { control.OnDrag(delta); });
  }
}

void TouchRouter::BeginDrag(Hold& hold) {
  if (!hold.control->draggable) {
    const Ref<Control> above = DraggableAbove(*hold.control);
    if (!above) {
      return;
    }
    // The hold changes hands first, so that `LetGo` cannot take it for another holder of the old
    // control. `dragging` is still false in the copy, so that control gets neither the end of a
    // drag nor a click.
    const Hold left = hold;
    hold.control = above;
    LetGo(left, false);
    Grab(hold);
  }
  hold.dragging = true;
  hold.control->pointer_ = hold.start;
  Send(*hold.control, &Control::OnBeginDrag, hold.control->onBeginDrag);
}

void TouchRouter::Grab(const Hold& hold) {
  Control& control = *hold.control;
  control.finger_ = hold.finger;
  control.byKey_ = !hold.key.empty();
  control.pointer_ = hold.position;
  if (++control.holders_ == 1) {
    Send(control, &Control::OnPress, control.onPress, true);
  }
}

void TouchRouter::LetGo(const Hold& hold, bool mayClick) {
  Control* control = hold.control.Get();
  if (!control) {
    return;
  }
  if (hold.dragging) {
    Send(*control, &Control::OnEndDrag, control->onEndDrag);
  }
  if (--control->holders_ > 0) {
    // `holders_` matches the entries in `holds_`, so there is one to find, and the first of them
    // takes over. With two fingers down, lifting one takes the count from 2 to 1 and sends no
    // release.
    const auto other = std::ranges::find(holds_, hold.control, &Hold::control);
    control->finger_ = other->finger;
    control->byKey_ = !other->key.empty();
    control->pointer_ = other->position;
    return;
  }
  // Where the finger lifted matters only to a control that does something with a click.
  const bool heeds = !control->ignoresClicks_ || control->onClick;
  // Settled before the release is sent, since its handler may move, hide or cover the control.
  const bool clicked =
      mayClick && !hold.dragging && heeds && ControlAt(hold.position) == hold.control;
  Send(*control, &Control::OnPress, control->onPress, false);
  if (clicked) {
    Send(*control, &Control::OnClick, control->onClick);
  }
}

}  // namespace platform
