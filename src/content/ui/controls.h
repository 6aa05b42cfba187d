// The parts of a screen that are touched. Name each after the operation it is bound to.
#pragma once

#include <functional>

#include "content/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace content::ui {

using Action = std::function<void()>;

/// An operation of a component as an action: `Call(menu, &MenuController::PauseGame)`.
template <class T, class Method, class... Args>
Action Call(T& target, Method method, Args... args) {
  return [ref = Ref<T>(target), method, args...] { std::invoke(method, *ref, args...); };
}

/// One tap, one deal: once any action guarded by `scope` has run, all of them do nothing until
/// `scope` is shown afresh or has had the time to close.
Action OneDeal(Node scope, Action action);

/// The buttons' click, at the player's volume for effects.
void PlayClick();

/// Makes any widget a button that clicks.
Button& Tappable(Node node, Action action);

/// A button's look alone, for a game component that is a control itself. Its label is `CaptionOf`.
Image& ButtonFace(Node parent, std::string name, std::string caption, std::string icon,
                  const Placement& place, Style style);
Text& CaptionOf(Node button);

/// An icon and a caption in a row; `kButtonSize` suits it.
Button& TextButton(Node parent, std::string name, std::string caption, std::string icon,
                   const Placement& place, Style style, Action action);
/// An icon alone; about 110 by 90 suits it.
Button& IconButton(Node parent, std::string name, std::string icon, const Placement& place,
                   Style style, Action action);
/// A large icon over a caption, for menus; about 220 by 170 suits it.
Button& TileButton(Node parent, std::string name, std::string caption, std::string icon,
                   const Placement& place, Style style, Action action);

/// A tab in two looks, of which the game shows one. `on` starts hidden.
struct TabLooks {
  Image& on;
  Button& off;
};
TabLooks Tab(Node parent, std::string name, std::string caption, std::string icon,
             const Placement& place, Action action);

/// An on-off switch; about 110 by 56 suits it.
Toggle& Switch(Node parent, std::string name, const Placement& place,
               std::function<void(bool)> onChanged);

/// A slider's look alone. The thumb is anchored at the track's start.
struct TrackParts {
  RectTransform& root;  ///< The area that should take touches.
  Image& fill;
  RectTransform& thumb;
  RectTransform& start;
  RectTransform& end;
};
/// About 64 high suits a finger.
TrackParts Track(Node parent, std::string name, const Placement& place, Color color = kAccent);
Slider& TrackSlider(Node parent, std::string name, const Placement& place, Color color = kAccent);

/// Masked scroll views. The content is `length` long from the top, or the left, at position zero.
ScrollView& VerticalList(Node parent, std::string name, const Placement& place, float length);
ScrollView& HorizontalList(Node parent, std::string name, const Placement& place, float length);

}  // namespace content::ui
