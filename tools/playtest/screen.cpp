/*
 * Turns a control's name into a control that a finger can reach, or into the reason why it cannot.
 * FindTouchable goes through the visible controls and asks Obstacle about each match, which tests
 * the very pixel that PointOn gives for the share.
 */
#include "playtest/screen.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/scene/application.h"

namespace playtest {

using namespace platform;

Vec2 PointOn(const Control& control, Vec2 share) {
  constexpr float kInside = 0.99999f;  // A share of 0 or 1 is on the control, not just beside it.
  const RectTransform& rect = control.rect();
  // Shrinks the share about the middle: 0 becomes 0.000005, 1 becomes 0.999995 and 0.5 stays.
  return rect.LocalToScreen(rect.LocalRect().At((share - 0.5f) * kInside + 0.5f));
}

std::string Obstacle(const VisibleWidgets::ControlEntry& entry, Vec2 share) {
  const Vec2 point = PointOn(*entry.control, share);
  if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) {
    return "is off the screen";
  }
  if (!entry.enabled) {
    return "is disabled";
  }
  const Ref<Widget> top = WidgetAt(point);
  if (!top) {
    return "takes no touches";
  }
  return top.Get() == entry.control.Get()
             ? ""
             : fmt::format("is covered by \"{}\"", top->gameObject().name);
}

Control& FindTouchable(const std::string& name, Vec2 share) {
  std::string obstacle = "is not to be seen";
  int number = 0;
  for (const VisibleWidgets::ControlEntry& entry : VisibleWidgets::Collect().controls) {
    const std::string& own = entry.control->gameObject().name;
    if (own != name.substr(0, name.find('#'))) {
      continue;
    }
    // The count goes up for each control of that name, touchable or not. "Play#2" is compared with
    // "Play#0", "Play#1" and "Play#2", and so matches the third; a bare "Play" matches all of them
    // until one is free. If none is, the error gives the last match's obstacle.
    if (name == fmt::format("{}#{}", own, number++) || name == own) {
      obstacle = Obstacle(entry, share);
      if (obstacle.empty()) {
        return *entry.control;
      }
    }
  }
  throw std::runtime_error(fmt::format("\"{}\" {}", name, obstacle));
}

}  // namespace playtest
