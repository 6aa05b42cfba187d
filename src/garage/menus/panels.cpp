/*
 * Plays the opening and closing of the garage's panels, with the arrows and flashes that go with
 * them. A confirmation panel stays active while its closing clip runs, and a delayed task then
 * deactivates it.
 */
#include "garage/menus/panels.h"

namespace garage {
namespace {

// Seconds.
constexpr float kRefusedClose = 0.25f;
constexpr float kBoughtClose = 0.55f;
constexpr float kBoughtFlash = 0.2f;
constexpr float kRewardFlash = 0.4f;

/// Reveals two flashes, and takes them away again after `seconds`.
void Flash(Ref<AnimDash> first, Ref<AnimDash> second, float seconds) {
  first->OpenAnim();
  second->OpenAnim();
  first->CallAfter(seconds, [first, second] {
    first->CloseAnim();
    second->CloseAnim();
  });
}

}  // namespace

void SelectParentCtrl::Open() {
  anim->Play("Open");
  Show(lArrow, rArrow);
}

void SelectParentCtrl::Close() {
  // `Close` is not virtual, so the arrows are hidden only when it is called on this type.
  AnimatedPanel::Close();
  Hide(lArrow, rArrow);
}

void PerformanceBarsCtrl::Open() {
  SetActive(true);
  anim->Play("Open");
}

void ConfirmationParentCtrl::Open() {
  hiding_.Stop();  // Or the last close would take this question away.
  SetActive(true);
  anim->Play("Open");
}

void ConfirmationParentCtrl::CloseNotBuy() {
  CloseFor(kRefusedClose);
}

void ConfirmationParentCtrl::CloseBuy() {
  Flash(image_1, image_2, kBoughtFlash);
  // The panel outlasts the flashes: they start to close at 0.2 s, and it is hidden at 0.55 s.
  CloseFor(kBoughtClose);
}

void ConfirmationParentCtrl::CloseFor(float seconds) {
  Close();
  hiding_.Stop();
  if (gameObject().ActiveSelf()) {
    hiding_ = CallAfter(seconds, [this] { Desable(); });
  }
}

void RewardedAdSuccesCtrl::Open() {
  bg->OpenAnim();
  Flash(image_1, image_2, kRewardFlash);
}

}  // namespace garage
