// The root of a tree of widgets, and the two components that act on everything below them.
#pragma once

#include "platform/ui/rect_transform.h"

namespace platform {

/// Covers the screen: 1080 units high and as wide as the screen's shape makes it. It also serves
/// as the screens' camera: it lies in the world's x-y plane, centred on the origin.
class Canvas final : public Widget {
 public:
  static constexpr float kHeight = 1080;

  int sortOrder = 0;  ///< Higher is drawn later and touched first; ties go by order of building.

  /// `worldHeight` is the screen's height in world units, which widgets' `Position` is given in.
  /// A `parent` must stay at the origin; one that outlives scenes takes the canvas with it.
  static Canvas& Create(std::string name, int sortOrder = 0, float worldHeight = kHeight,
                        Ref<GameObject> parent = {});
  /// The screen's size in canvas units.
  static Vec2 Size();

  Vec3 ScreenToWorldPoint(Vec2 pixel) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  float PixelsPerWorldUnit() const;

 private:
  float worldHeight_ = kHeight;
};

/// Fades everything below it. What is wholly transparent takes no touches.
class CanvasGroup : public Widget {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;  ///< Otherwise touches pass through everything below.
  bool interactable = true;    ///< Otherwise the controls below are disabled.
};

/// Cuts drawing and touches below it to its own rectangle.
class RectMask : public Widget {
 public:
  Vec4 padding;  ///< Canvas units taken off the left, bottom, right and top.
};

}  // namespace platform
