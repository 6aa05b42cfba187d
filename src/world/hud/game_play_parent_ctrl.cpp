/*
 * Slides the driving screen's four groups in and out, and runs the timed offer of a pickup. The
 * claim's kind and amount must be set before the offer ends; OpenClaimButton starts the clock, and
 * Update pays once over when it runs out, while the ad's callback pays three times over. Score
 * pop-ups close separately, through their clip with a timer behind it.
 */
#include "world/hud/game_play_parent_ctrl.h"

#include "core/ad_calls.h"
#include "platform/tween/animator.h"
#include "rewards/gift_ctrl.h"
#include "world/menu_controller.h"

namespace world {
namespace {

constexpr float kAway = 600;  // Canvas units.
constexpr float kSlideSeconds = 0.2f;
constexpr char kSlideKind[] = "slide";
constexpr float kClaimSeconds = 3;
constexpr float kClaimClosingSeconds = 0.22f;
constexpr float kLongestClosing = 0.5f;  // Seconds.
constexpr int kRewardedTimes = 3;

}  // namespace

std::array<std::pair<Ref<RectTransform>, Vec2>, 4> GamePlayParentCtrl::Groups() const {
  return {{{controllerButton, {0, -kAway}},
           {performanceParent, {0, kAway}},
           {leftTop, {-kAway, 0}},
           {rightTop, {kAway, 0}}}};
}

void GamePlayParentCtrl::Open(float delay) {
  SetActive(true);
  for (const auto& [group, away] : Groups()) {
    group->SetAnchoredPosition(away);
  }
  StartAnim(delay);
}

void GamePlayParentCtrl::StartAnim(float delay) {
  menuCtrl->ShowGiftBox();
  for (const auto& [group, away] : Groups()) {
    // Sharing one kind with Close lets a slide in replace a slide out that is still under way.
    UiTweens::Anchor(*group, Vec2(), kSlideSeconds).SetDelay(delay).Replacing(kSlideKind);
  }
}

void GamePlayParentCtrl::Close() {
  for (const auto& [group, away] : Groups()) {
    UiTweens::Anchor(*group, away, kSlideSeconds).Replacing(kSlideKind);
  }
  Hide(menuCtrl->giftCtrl);
}

void GamePlayParentCtrl::OpenClaimButton() {
  if (hiding_.Running()) {
    // The last claim is still closing: finish that, or it would hide this one.
    hiding_.Stop();
    DisableClaim();
  }
  Show(claimButtonObj);
  SetShown(claimDiamondIcon, claim == Claim::diamod);
  SetShown(claimCashIcon, claim == Claim::cash);
  claimSlider->SetFillAmount(1);
  isClaim = true;
  time = 0;
}

void GamePlayParentCtrl::Update() {
  if (!isClaim) {
    return;
  }
  if (time < kClaimSeconds) {
    // After 1.5 of the 3 seconds the slider stands at 0.5.
    claimSlider->SetFillAmount(1 - time / kClaimSeconds);
    time += Time::Delta();
  } else {
    Pay(1);
  }
}

void GamePlayParentCtrl::ClaimBonuss() {
  if (isClaim) {
    ShowRewardVideo(AdsRwPos::bonus_ingame, [this] { Pay(kRewardedTimes); });
  }
}

// Leaves isClaim set, so the offer ends only when CloseClaim runs; until then Update would pay
// again in the next frame.
void GamePlayParentCtrl::Pay(int times) {
  if (claim == Claim::diamod) {
    menuCtrl->pickups.AddDiamond(diamondID, times);
  } else {
    menuCtrl->pickups.AddCash(cash, times);
  }
}

void GamePlayParentCtrl::CloseClaim() {
  claimAnim->Play("Close");
  // Cleared at once to stop the clock in Update, while the button stays up for another 0.22
  // seconds to show its closing clip.
  isClaim = false;
  hiding_.Stop();
  hiding_ = CallAfter(kClaimClosingSeconds, [this] { DisableClaim(); });
}

void AnimPopUpInGameCtrl::Close() {
  if (!gameObject().ActiveInHierarchy()) {
    Desable();  // Nothing animates under a hidden screen, and it must not come back with it.
  } else if (!anim->Playing() || anim->CurrentClip() != "Close") {
    anim->Play("Close");
    // A pause cuts the clip short, and the pop-up would then stay for good.
    overdue_.Stop();
    overdue_ = CallAfter(kLongestClosing, [this] { Desable(); });
  }
}

void AnimPopUpInGameCtrl::Desable() {
  // If the clip ends first, the timer must go too, or it would hide a pop-up reopened within the
  // half second.
  overdue_.Stop();
  SetActive(false);
}

}  // namespace world
