// A window on a larger rectangle that a finger drags and throws. Give its object a `RectMask`.
#pragma once

#include "platform/ui/control.h"

namespace platform {

/// It moves the content only while dragged, thrown or centring, so the game may place or tween
/// the content itself. Disabling the component stops it.
class ScrollView : public Control {
 public:
  Ref<RectTransform> content;  ///< A child of the view.
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// After a drag, settles with the nearest of the content's children in the middle.
  bool centerOnChild = false;
  std::function<void(GameObject& child)> onCenter;  ///< Called when a child is chosen.

  ScrollView();

  /// Glides until `child`, one of the content's children, is in the middle.
  void CenterOn(Ref<Transform> child);
  Ref<GameObject> CenteredObject() const { return centered_; }
  void StopMovement();

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  void OnEndDrag() override;
  void OnDisable() override { StopMovement(); }
  void Update() override;

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 OffsetToCenter(const Transform& child) const;
  void MoveContent(Vec2 delta);

  Vec2 velocity_;  ///< Canvas units a second.
  Vec2 dragged_;   ///< Since the last update.
  Ref<GameObject> centered_;
  bool centering_ = false;
};

}  // namespace platform
