#include "platform/ui/scroll_view.h"

#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kRestSpeed = 10;        ///< Canvas units a second.
constexpr float kSpeedSmoothing = 20;   ///< Per second: how fast the throw follows the finger.
constexpr float kCenteringRate = 10;    ///< Per second.
constexpr float kThrowSeconds = 0.15f;  ///< How far ahead a throw looks for the child to centre.

/// The share of a gap that closes in this frame at `rate` per second.
float Closing(float rate) {
  return 1 - std::exp(-rate * Time::RealDelta());
}

}  // namespace

ScrollView::ScrollView() {
  draggable = true;
  takesHeldKeys = false;
}

void ScrollView::CenterOn(Ref<Transform> child) {
  StopMovement();
  centered_ = child->gameObject();
  centering_ = true;
  if (onCenter) {
    onCenter(*centered_);
  }
}

void ScrollView::StopMovement() {
  velocity_ = {};
  dragged_ = {};
  centering_ = false;
}

void ScrollView::OnPress(bool pressed) {
  if (pressed) {
    velocity_ = {};
  }
}

void ScrollView::OnDrag(Vec2 delta) {
  centering_ = false;
  dragged_ += delta;
  MoveContent(delta);
}

void ScrollView::OnEndDrag() {
  if (!centerOnChild) {
    return;
  }
  Ref<Transform> nearest;
  float nearestDistance = 0;
  for (Transform* child : content->Children()) {
    const float distance = glm::length(OffsetToCenter(*child) - velocity_ * kThrowSeconds);
    if (child->gameObject().ActiveSelf() && (!nearest || distance < nearestDistance)) {
      nearest = child;
      nearestDistance = distance;
    }
  }
  if (nearest) {
    CenterOn(nearest);
  }
}

void ScrollView::Update() {
  const float seconds = Time::RealDelta();
  if (centering_ && centered_) {
    const Vec2 offset = OffsetToCenter(centered_->transform());
    centering_ = glm::length(offset) > 0.5f;
    const float share = centering_ ? Closing(kCenteringRate) : 1;
    content->SetAnchoredPosition(content->AnchoredPosition() + offset * share);
  } else if (Held() && seconds > 0) {
    velocity_ = Mix(velocity_, std::exchange(dragged_, {}) / seconds, Closing(kSpeedSmoothing));
  } else if (inertia && glm::length(velocity_) > kRestSpeed) {
    MoveContent(velocity_ * seconds);
    velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
  }
}

Vec2 ScrollView::OffsetToCenter(const Transform& child) const {
  const Vec2 position = rect().InverseTransformPoint(child.Position());
  return (rect().LocalRect().Center() - position) * Axes();
}

void ScrollView::MoveContent(Vec2 delta) {
  // A list's edges stop at the view's. A carousel goes on until its ends reach the middle.
  Rect view = rect().LocalRect();
  if (centerOnChild) {
    view = {view.Center(), view.Center()};
  }
  const Vec2 origin = content->LocalPosition();
  const Rect area = content->LocalRect();
  const Vec2 least = glm::min(view.max - (origin + area.max), Vec2(0));
  const Vec2 most = glm::max(view.min - (origin + area.min), Vec2(0));
  content->SetAnchoredPosition(content->AnchoredPosition() +
                               glm::clamp(delta * Axes(), least, most));
}

}  // namespace platform
