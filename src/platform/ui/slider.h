// A value from 0 to 1, set by a finger along the control's width.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace platform {

/// The value is up to date by the time `onPress` is called.
class Slider : public Control {
 public:
  Ref<Image> fill;           ///< Filled to the value; optional.
  Ref<RectTransform> thumb;  ///< Anchored at the value along its parent; optional.
  float endMargin = 0;       ///< Canvas units at each end that take touches but are not track.
  std::function<void(float value)> onChanged;

  Slider() { draggable = true; }

  float Value() const { return value_; }
  /// Held to 0..1. Calls `onChanged` when that is a change.
  void SetValue(float value);

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;

 private:
  void FollowFinger();

  float value_ = 0;
};

}  // namespace platform
