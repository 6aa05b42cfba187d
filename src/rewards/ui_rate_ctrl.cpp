/*
 * Opens the rating pop-up with its stars appearing one after another, and brings in the buttons
 * later. Rating hands over to `RateCtrl` and closes; declining swaps the question for thanks and
 * leaves the pop-up open.
 */
#include "rewards/ui_rate_ctrl.h"

#include "rewards/keys.h"
#include "rewards/rate_ctrl.h"

namespace rewards {
namespace {

// Seconds.
constexpr float kStar = 0.2f;
constexpr float kUntilButtons = 1.3f;

}  // namespace

void UiRateCtrl::Appear() {
  open_ = true;
  SetActive(true);
  Show(objRate);
  Hide(objThank, objNotReally, objRateBtn);
  ZoomIn(*rectMain, *cvMain).SetEase(Ease::kInOutBack);
  for (std::size_t star = 0; star < rectStars.size(); ++star) {
    ZoomIn(*rectStars[star], *cvStars.at(star), kPopUpScale, kStar)
        .SetEase(Ease::kInOutBack)
        .SetDelay(kPopUpSeconds + kStar * static_cast<float>(star));
  }
  CallAfterReal(kUntilButtons, [this] { Show(objNotReally, objRateBtn); });
}

void UiRateCtrl::Rate() {
  // The button can still be pressed during the closing zoom; the flag lets only the first press
  // count.
  if (open_) {
    RateCtrl::Instance->RateAndReview();
    Prefs::SetInt(saved::kRateUs, 1);
    Disappear();
  }
}

void UiRateCtrl::NotReally() {
  Hide(objRate);
  Show(objThank);
}

void UiRateCtrl::Disappear() {
  open_ = false;
  ZoomOut(*rectMain, *cvMain).SetEase(Ease::kInOutBack);
  CallAfterReal(kPopUpSeconds, [this] { SetActive(false); });
}

}  // namespace rewards
