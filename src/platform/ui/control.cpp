#include "platform/ui/control.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touch/touch_router.h"

namespace platform {

void Control::BindKeys(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    SystemOf<TouchRouter>().Bind(*this, Input::KeyName(key));
  }
}

Vec3 Control::PointerInWorld() const {
  return gameObject().GetInParents<Canvas>()->ScreenToWorldPoint(pointer_);
}

Button::Button() {
  takesHeldKeys = false;  // The key that opened a screen must not also press what is on it.
  pressedScale = 0.95f;
  pressedShade = 0.78f;
}

void Toggle::SetOn(bool on) {
  const bool changed = std::exchange(on_, on) != on;
  if (onLook) {
    onLook->SetActive(on);
  }
  if (offLook) {
    offLook->SetActive(!on);
  }
  if (changed && onChanged) {
    onChanged(on);
  }
}

}  // namespace platform
