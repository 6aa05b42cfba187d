// Whatever a finger can hold. Use it as it is through the callbacks, or derive and override; it
// takes none of the life-cycle steps, so a derived class has them all to itself.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui/rect_transform.h"

namespace platform {

/// Its object's name is its name. It is released, without a click, when it is hidden or disabled.
class Control : public Widget {
 public:
  bool interactable = true;  ///< A disabled control is dimmed, and still covers what is under it.
  /// Keeps a finger that starts to move. Otherwise a draggable control above it in the tree, such
  /// as a scroll view, takes the finger over.
  bool draggable = false;
  /// A key that is already down presses it as soon as it can be touched, as a pedal should.
  bool takesHeldKeys = true;
  float pressedScale = 1;  ///< How it and its children are drawn while held...
  float pressedShade = 1;  ///< ...and the factor on their colours.

  std::function<void(bool pressed)> onPress;
  std::function<void()> onClick;
  std::function<void()> onBeginDrag;
  std::function<void()> onEndDrag;

  /// Each key acts as a finger on the centre, so only while a finger could reach it there.
  void BindKeys(std::initializer_list<std::string_view> keys);

  bool Held() const { return holders_ > 0; }
  bool HeldByKey() const { return Held() && byKey_; }
  /// The finger that holds it, or held it last.
  int Finger() const { return finger_; }
  /// Where that finger is, in pixels from the bottom left.
  Vec2 Pointer() const { return pointer_; }
  /// The same in the canvas's world space.
  Vec3 PointerInWorld() const;

  /// True when the first finger goes down and false when the last lifts.
  virtual void OnPress(bool /*pressed*/) {}
  /// After `OnPress(false)`, when the finger lifted over the control without having dragged it.
  /// An override must not call this default, which notes that the control does nothing with a
  /// click of its own, so that later lifts need not look for what is under the finger.
  virtual void OnClick() { ignoresClicks_ = true; }
  virtual void OnBeginDrag() {}
  /// `delta` is in the control's own units.
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnEndDrag() {}
  /// Narrows the touchable part of the rectangle; `local` is from the pivot.
  virtual bool Hits(Vec2 /*local*/) const { return true; }

 private:
  friend class TouchRouter;

  int holders_ = 0;
  int finger_ = 0;
  bool byKey_ = false;
  bool ignoresClicks_ = false;
  Vec2 pointer_;
};

/// A control that is tapped, and shows that it is held.
class Button : public Control {
 public:
  Button();
};

class Toggle : public Button {
 public:
  Ref<GameObject> onLook;   ///< Shown while on; optional.
  Ref<GameObject> offLook;  ///< Shown while off; optional.
  std::function<void(bool on)> onChanged;

  bool IsOn() const { return on_; }
  /// Calls `onChanged` when that is a change.
  void SetOn(bool on);

  void OnClick() override { SetOn(!on_); }

 private:
  bool on_ = false;
};

}  // namespace platform
