/*
 * Works out where a widget lies from its placement and its parent's rectangle, and converts
 * between its own space and screen pixels. Setters change the placement and then call MarkMoved.
 * LocalRect measures afresh while the transform is stale and otherwise returns the rectangle
 * stored by Refreshed.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/application.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

float PixelsPerWorldUnit(const RectTransform& rect) {
  const Ref<Canvas> canvas = rect.gameObject().GetInParents<Canvas>();
  return canvas ? canvas->PixelsPerWorldUnit() : Screen::Size().y / Canvas::kHeight;
}

}  // namespace

RectTransform& RectTransform::Create(std::string name, Ref<GameObject> parent,
                                     const Placement& place) {
  GameObject& object = GameObject::Create<RectTransform>(std::move(name), parent);
  auto& rect = static_cast<RectTransform&>(object.transform());
  rect.SetPlacement(place);
  return rect;
}

void RectTransform::SetPlacement(const Placement& place) {
  place_ = place;
  MarkMoved();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  place_.position = position;
  MarkMoved();
}

void RectTransform::SetAnchor(Vec2 anchor) {
  place_.anchorMin = anchor;
  place_.anchorMax = anchor;
  MarkMoved();
}

// Anchors 0 and 1 in a parent 200 wide with a `size` of -20 give 180. With the anchors together
// the parent need not be measured.
Vec2 RectTransform::Size() const {
  const Vec2 span = place_.anchorMax - place_.anchorMin;
  return span == Vec2(0) ? place_.size : place_.size + span * ParentRect().Size();
}

void RectTransform::SetSize(Vec2 size) {
  // Adds the difference, since `size` excludes the anchors' span: to go from 180 to 100 in that
  // example, -20 becomes -100.
  place_.size += size - Size();
  MarkMoved();
}

Rect RectTransform::LocalRect() const {
  return Stale() ? MeasureRect() : rect_;
}

void RectTransform::Refreshed() const {
  rect_ = MeasureRect();
}

Rect RectTransform::MeasureRect() const {
  const Vec2 size = Size();
  // A width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-place_.pivot * size, (1.0f - place_.pivot) * size};
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  const Vec2 first = LocalToScreen(local.min);
  Rect box{first, first};
  // All four corners count, because a turned rectangle may have its extremes at any of them.
  for (const Vec2 corner : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 pixel = LocalToScreen(local.At(corner));
    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  }
  return box;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  // The world's origin falls in the middle of the screen.
  return Vec2(TransformPoint(Vec3(local, 0))) * PixelsPerWorldUnit(*this) + Screen::Size() / 2.0f;
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
  // In the plane alone, so that depth and a flattened z axis play no part.
  const Vec2 origin = LocalToScreen({0, 0});
  const glm::mat2 axes = glm::mat2(Matrix()) * PixelsPerWorldUnit(*this);
  // A widget scaled to nothing has no inverse; its own origin stands for every pixel.
  return glm::determinant(axes) == 0 ? Vec2(0) : glm::inverse(axes) * (pixel - origin);
}

Vec3 RectTransform::LocalPosition() const {
  return {AnchorPoint() + place_.position, z_};
}

void RectTransform::SetLocalPosition(Vec3 position) {
  // Set before the call below, which marks the transform as moved.
  z_ = position.z;
  SetAnchoredPosition(Vec2(position) - AnchorPoint());
}

// A parent without a `RectTransform` counts as an empty rectangle at its origin, so every anchor
// falls there.
Rect RectTransform::ParentRect() const {
  const auto* parent = ComponentAs<const RectTransform>(Parent().Get());
  return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  // When the anchors differ, the pivot picks the point between them: 0.25 lies a quarter of the
  // way along.
  return ParentRect().At(glm::mix(place_.anchorMin, place_.anchorMax, place_.pivot));
}

}  // namespace platform
