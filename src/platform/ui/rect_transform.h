// A widget's rectangle: anchored in its parent's, in canvas units with y up.
#pragma once

#include "platform/scene/game_object.h"

namespace platform {

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  /// The point at `share` of the size from the bottom left.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  Vec2 ShareOf(Vec2 point) const { return (point - min) / glm::max(Size(), Vec2(1e-6f)); }
  Rect Within(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Where a rectangle lies. Anchors are shares of the parent and the pivot is a share of the
/// rectangle itself, both from the bottom left.
struct Placement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position;  ///< Of the pivot, from the anchors.
  Vec2 size;      ///< Added to the distance between the anchors.
};

class RectTransform : public Transform {
 public:
  /// A new widget object, drawn and touched above its parent and its earlier siblings.
  static RectTransform& Create(std::string name, Ref<GameObject> parent, const Placement& place);

  const Placement& GetPlacement() const { return place_; }
  void SetPlacement(const Placement& place);
  Vec2 AnchoredPosition() const { return place_.position; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, place_.position.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({place_.position.x, y}); }
  /// Moves both anchors to one point.
  void SetAnchor(Vec2 anchor);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// In its own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// The upright box around it on the screen, in pixels from the bottom left.
  Rect ScreenRect() const;
  Vec2 LocalToScreen(Vec2 local) const;
  Vec2 ScreenToLocal(Vec2 pixel) const;

  Vec3 LocalPosition() const override;
  void SetLocalPosition(Vec3 position) override;

 protected:
  void Refreshed() const override;

 private:
  Rect MeasureRect() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  Placement place_;
  float z_ = 0;
  /// As of the last refresh. Touching and drawing read every widget's rectangle, and each one
  /// depends on all those above it.
  mutable Rect rect_;
};

/// The base of components that live on a widget object.
class Widget : public Component {
 public:
  /// Throws when the object has a plain transform.
  RectTransform& rect() const { return ComponentCast<RectTransform>(transform()); }
};

}  // namespace platform
