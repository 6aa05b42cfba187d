// Where widgets go. The canvas is 1080 high, y up, and from 1440 (4:3) to 2560 (21:9) wide.
#pragma once

#include "content/ui/theme.h"

namespace content::ui {

/// A widget object, given as itself, as any of its components, or as a reference to either.
class Node {
 public:
  Node(GameObject& object) : object_(object) {}
  Node(const Component& component) : object_(component.gameObject()) {}
  template <class T>
  Node(Ref<T> target) : Node(*target) {}

  GameObject& operator*() const { return object_; }
  GameObject* operator->() const { return &object_; }
  RectTransform& rect() const { return ComponentCast<RectTransform>(object_.transform()); }

 private:
  GameObject& object_;
};

inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// Its own `anchor` point lies `offset` from the parent's: `At(kTopLeft, {32, -32}, {400, 90})`.
inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, anchor, offset, size};
}
/// Its centre lies `offset` from the parent's `anchor`: for what is scaled or turned.
inline Placement Around(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, kCenter, offset, size};
}
/// The parent's rectangle less these margins.
inline Placement Inside(float left, float bottom, float right, float top) {
  return {kBottomLeft, kTopRight, kCenter, Vec2(left - right, bottom - top) / 2.0f,
          -Vec2(left + right, bottom + top)};
}
inline Placement Inside(float margin = 0) {
  return Inside(margin, margin, margin, margin);
}
/// As wide as the parent less `margin` at each side, `down` from its top.
inline Placement TopRow(float down, float height, float margin = 0) {
  return {kTopLeft, kTopRight, kTop, {0, -down}, {-2 * margin, height}};
}
inline Placement BottomRow(float up, float height, float margin = 0) {
  return {kBottomLeft, kBottomRight, kBottom, {0, up}, {-2 * margin, height}};
}

/// An empty rectangle to put things in.
RectTransform& Group(Node parent, std::string name, const Placement& place = Inside());
/// The object's canvas group, added if it has none.
CanvasGroup& Alpha(Node node);

/// A rectangle that the game slides between two anchored positions of its own choosing. At `shown`
/// it lies at `place`; at `hidden`, where it starts, it is wholly off a screen of any shape, going
/// faster if that distance would not be enough. `parent` covers the screen.
RectTransform& SlideIn(Node parent, std::string name, const Placement& place, Vec2 shown,
                       Vec2 hidden);

}  // namespace content::ui
