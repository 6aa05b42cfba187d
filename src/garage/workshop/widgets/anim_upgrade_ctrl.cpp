/*
 * Slides a row of buttons up into view and down out of it. Opening activates the object, lowers
 * the buttons and raises them one by one, the fourth starting 0.3 seconds after the first; closing
 * drops them together.
 */
#include "garage/workshop/widgets/anim_upgrade_ctrl.h"

namespace garage {
namespace {

constexpr float kDrop = 600;  ///< Canvas units.
constexpr float kSlideSeconds = 0.2f;
constexpr float kStaggerSeconds = 0.1f;

Tween SlideTo(Transform& row, float y) {
  return Tweens::MoveLocalAxis(row, 1, y, kSlideSeconds)
      .SetEase(Ease::kInOutCubic)
      .Replacing("slide");
}

}  // namespace

void ItemUpgrade::MoveUp(int i) {
  SlideTo(transform(), 0).SetDelay(kStaggerSeconds * static_cast<float>(i));
}

void ItemUpgrade::MoveDown(int /*i*/) {
  SlideTo(transform(), -kDrop);
}

void AnimUpgradeCtrl::Open() {
  hiding_.Stop();  // Or a quick step back would leave the menu without buttons.
  SetActive(true);
  for (int i = 0; i < std::ssize(item); ++i) {
    Transform& row = item[i]->transform();
    row.SetLocalPosition(row.LocalPosition() - kUp * kDrop);
    item[i]->MoveUp(i);
  }
}

void AnimUpgradeCtrl::Close() {
  for (int i = 0; i < std::ssize(item); ++i) {
    item[i]->MoveDown(i);
  }
  hiding_.Stop();
  // Waits exactly as long as the slide, which works because `MoveDown` adds no delay of its own.
  hiding_ = CallAfter(kSlideSeconds, [this] { Desable(); });
}

}  // namespace garage
