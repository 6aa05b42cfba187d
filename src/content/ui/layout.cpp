/*
 * Creates bare rectangles and fits sliding ones to the screen. The game moves the inner slider
 * between its own two positions, while the rail around it shifts by whatever is missing to clear
 * the edge. `SlideIn` fills in the rail before the first `Follow`; later ones run from
 * `LateUpdate` when the slider or the screen size has changed.
 */
#include "content/ui/layout.h"

namespace content::ui {
namespace {

constexpr float kClearance = 40;  ///< Canvas units beyond the edge, for shadows and overhangs.

/// On the parent of a sliding rectangle: adds whatever distance its slide lacks.
class SlideRail : public Widget {
 public:
  Ref<RectTransform> slider;
  Vec2 home;  ///< The anchored position that the rail was given.
  Vec2 shown;
  Vec2 hidden;

  void LateUpdate() override {
    const Vec4 state{slider->AnchoredPosition(), Screen::Size()};
    if (state != std::exchange(lastState_, state)) {
      Follow();
    }
  }

  void Follow() {
    const Vec2 travel = hidden - shown;
    const int axis = std::abs(travel.x) >= std::abs(travel.y) ? 0 : 1;
    // Put back home first, because the distance to the edge is measured from there and not from
    // the last shifted position.
    rect().SetAnchoredPosition(home);
    const Vec2 origin = rect().LocalPosition();
    const Rect own = rect().LocalRect();
    const Rect screen = Node(transform().Parent()).rect().LocalRect();
    const float needed = kClearance + (travel[axis] > 0 ? screen.max - own.min - origin
                                                        : own.max + origin - screen.min)[axis];
    // 0 at `shown` and 1 at `hidden`. If 500 are needed and the travel is 300, the rail adds 200
    // at 1 and 100 at 0.5; an overshoot beyond `shown` adds nothing.
    const float progress = (slider->AnchoredPosition() - shown)[axis] / travel[axis];
    const float lacking = std::max(needed - std::abs(travel[axis]), 0.0f);
    // Subtracting `shown` cancels the slider's own offset, so that it rests at `home`.
    Vec2 position = home - shown;
    position[axis] += std::copysign(lacking, travel[axis]) * std::max(progress, 0.0f);
    rect().SetAnchoredPosition(position);
  }

 private:
  Vec4 lastState_;
};

}  // namespace

RectTransform& Group(Node parent, std::string name, const Placement& place) {
  return RectTransform::Create(std::move(name), *parent, place);
}

CanvasGroup& Alpha(Node node) {
  const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
  return group ? *group : node->Add<CanvasGroup>();
}

RectTransform& SlideIn(Node parent, std::string name, const Placement& place, Vec2 shown,
                       Vec2 hidden) {
  auto& rail = Group(parent, name + "Rail", place).gameObject().Add<SlideRail>();
  RectTransform& slider = Group(rail, std::move(name));
  slider.SetAnchoredPosition(hidden);
  rail.slider = slider;
  rail.home = place.position;
  rail.shown = shown;
  rail.hidden = hidden;
  rail.Follow();
  return slider;
}

}  // namespace content::ui
