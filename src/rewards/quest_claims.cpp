// The claim pop-up of `UIDailyQuest`.
#include "core/ad_calls.h"
#include "core/records/data_game_manager.h"
#include "rewards/item_quest.h"
#include "rewards/keys.h"
#include "rewards/ui_daily_quest.h"

namespace rewards {
namespace {

constexpr Vec2 kTitleAway{0, 1000};
constexpr float kTitleY = 400;

// Seconds after the pop-up opens.
constexpr float kItemsAt = 0.5f;
constexpr float kButtonAt = 1;
constexpr float kNoThanksAt = 1.5f;

// Starts from nothing and replaces a growth still under way on the same element. It runs on real
// time, because the screen sets the time scale to 0.
void Grow(RectTransform& rect, float delay) {
  rect.SetLocalScale(0);
  Tweens::Scale(rect, 1, kPopUpSeconds).SetDelay(delay).Real().Replacing("grow");
}

/// The very first claim is spared the interstitial.
void AfterInterstitialIf(bool wanted, const std::function<void()>& action) {
  // The action runs on both paths; the flag only decides whether an advertisement precedes it.
  if (wanted) {
    ShowInterstial(PositionAds::gameplay_claim_quest, action);
  } else {
    action();
  }
}

}  // namespace

// The key is first written by `NoThank`, so it is missing during the first claim. This method adds
// nothing to the wallet; it only lowers the count and passes the amount on. A claim of 20 diamonds
// opens the pop-up with (0, 20).
void UIDailyQuest::Claim(Money money, int count) {
  AfterInterstitialIf(Prefs::HasKey(saved::kFirtsClaim), [this, money, count] {
    SetUnclaimed(unClaimed - 1);
    OpenClaimAll(money == Money::cash ? count : 0, money == Money::cash ? 0 : count);
  });
}

void UIDailyQuest::ClaimAllBtn() {
  ShowInterstial(PositionAds::gameplay_claim_quest, [this] {
    // Checked after the advertisement and not before it, since a pop-up may have opened, or the
    // day may have changed, in the meantime.
    if (unClaimed == 0 || !TakesClaims()) {
      return;
    }
    int cash = 0;
    int diamonds = 0;
    for (const Ref<ItemQuest>& row : listItemQuest) {
      // The row's own index leads to its quest, and hidden rows are skipped because they may have
      // no quest behind them. Rows of 100 cash, 200 cash and 5 diamonds add up to 300 and 5.
      if (IsShown(row) && _dataDailyQuest->dataDaily.ListDataQuest.at(row->index).Claimable()) {
        row->Claim(true);
        (row->money == Money::cash ? cash : diamonds) += row->countMoney;
      }
    }
    SetUnclaimed(0);
    OpenClaimAll(cash, diamonds);
  });
}

void UIDailyQuest::OpenClaimAll(int cash, int diamonds) {
  countCash = cash;
  countDiamond = diamonds;
  Hide(objItemCar);
  SetShown(objItemCash, cash != 0);
  // The diamond item also appears when both amounts are 0, so that the pop-up is not left without
  // an item.
  SetShown(objItemDiamond, diamonds != 0 || cash == 0);
  txtItemCash->text = std::to_string(cash);
  txtItemDiamond->text = std::to_string(diamonds);
  OpenAnimClaim(false);
}

void UIDailyQuest::OpenAnimClaim(bool isCar) {
  // Set before anything moves, as it makes `TakesClaims` false and so blocks a second claim.
  popUpOpen_ = true;
  // Stops a closing zoom that may still be running, which would otherwise shrink and hide the
  // pop-up that is opening. The next line restores full size and opacity.
  Tweens::Kill(objClaim->transform());
  SetZoom(objClaim->transform(), *objClaim->Get<CanvasGroup>(), 1, 1);
  Show(objClaim, objAnimDash);
  animDashClaim->OpenAnim();
  animDashClaim->CloseAnim();
  rectTitle->SetAnchoredPosition(kTitleAway);
  UiTweens::AnchorY(*rectTitle, kTitleY, kPopUpSeconds).SetDelay(kItemsAt).Real();
  for (const Ref<RectTransform>& item : {rectItemCar, rectItemCash, rectItemDiamond}) {
    Grow(*item, kItemsAt);
  }
  SetShown(rectClaimCar, isCar);
  SetShown(rectClaimAds, !isCar);
  SetShown(rectNoThank, !isCar);
  Grow(isCar ? *rectClaimCar : *rectClaimAds, kButtonAt);
  Grow(*rectNoThank, kNoThanksAt);
}

void UIDailyQuest::ClaimAds() {
  if (!popUpOpen_) {
    return;
  }
  ShowRewardVideo(AdsRwPos::claim, [this] {
    // Asked again after the video, because the pop-up may have been closed while it played; then
    // nothing is paid.
    if (!popUpOpen_) {
      return;
    }
    if (countCash != 0) {
      UpdateMoney(Money::cash, countCash);
    } else {
      UpdateMoney(Money::diamond, countDiamond);
    }
    NoThank();
  });
}

// Grants nothing itself: `OpenClaimCar` has already recorded the car, so this button only leads to
// closing.
void UIDailyQuest::ClaimCar() {
  if (popUpOpen_) {
    ShowInterstial(PositionAds::gameplay_claim_quest, [this] { NoThank(); });
  }
}

void UIDailyQuest::NoThank() {
  // Clearing the flag in the same step means that a second press, or a late callback, cannot close
  // the pop-up twice.
  if (std::exchange(popUpOpen_, false)) {
    // The stored value is read before the next line writes it. In the other order the first claim
    // would get its interstitial as well.
    AfterInterstitialIf(Prefs::GetInt(saved::kFirtsClaim) == 1, [this] { CloseClaim(); });
    Prefs::SetInt(saved::kFirtsClaim, 1);
  }
}

// Runs in sequence on real time: the pop-up shrinks and is hidden, the task count and the bar
// catch up, and only then may the car be offered.
void UIDailyQuest::CloseClaim() {
  Hide(objAnimDash);
  ZoomOut(objClaim->transform(), *objClaim->Get<CanvasGroup>()).Real().OnComplete([this] {
    Hide(objClaim);
    ShowTasksLeft();
    UiTweens::Fill(*imageSliderLeft, TaskShare(), kPopUpSeconds).Real().OnComplete([this] {
      OfferCarIfEarned();
    });
  });
}

void UIDailyQuest::OfferCarIfEarned() {
  const DataDaily& record = _dataDailyQuest->dataDaily;
  // The bar's animation may end after the screen has closed or another pop-up has opened, hence
  // the two flags. The ownership test keeps an earned car from being offered again at each
  // opening.
  if (open_ && !popUpOpen_ && record.CurrentTask >= _dataDailyQuest->targetTask && record.IdCar &&
      DataGameManager::Instance->dataCarManager->GetCar(*record.IdCar) && !OwnsCar(*record.IdCar)) {
    OpenClaimCar();
  }
}

// `IdCar` must be set, which `OfferCarIfEarned` has checked. The car is recorded as the pop-up
// opens, not when its button is pressed.
void UIDailyQuest::OpenClaimCar() {
  const std::string& id = *_dataDailyQuest->dataDaily.IdCar;
  const DataCarManager& catalogue = *DataGameManager::Instance->dataCarManager;
  Show(objItemCar);
  Hide(objItemCash, objItemDiamond);
  Prefs::SetInt(id, 1);
  catalogue.SetCar(id);
  txtNameCar->text = catalogue.GetNameCar(id);
  OpenAnimClaim(true);
}

}  // namespace rewards
