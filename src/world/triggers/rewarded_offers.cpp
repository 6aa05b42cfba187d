/*
 * Grants cash, a diamond or a doubled score, and shows the matching panels. The three ad rewards
 * do their work inside the callback given to ShowRewardVideo, so nothing is paid by the tap
 * itself. ShowRewarded only displays an offer and keeps its value, and ShowInGameAD is a coroutine
 * that runs the ad timer's tweens.
 */
#include "world/triggers/rewarded_offers.h"

#include "core/ad_calls.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"

namespace world {
namespace {

constexpr int kCashReward = 1000;
constexpr int kLargestGemReward = 1000;
constexpr float kAdTimerSeconds = 4;

}  // namespace

void RewardedOffers::DoubleCashAD() {
  ShowRewardVideo(AdsRwPos::bonus_ingame, [this] {
    TheManager.cash += mc.challenge.eventProperties.winCash;
    // During play the reward is noted in a flag; with the gameplay screen hidden, the cash label
    // is written here instead.
    if (IsShown(mc.gamePlayParent)) {
      TheManager.rewardedGameplayWatched = true;
    } else {
      mc.hud.cashLabel->text = FormatGrouped(TheManager.cash);
    }
    TheManager.noAdTime = 0;
  });
}

void RewardedOffers::ShowRewarded(int valueReward) {
  tempValueReward = valueReward;
  Show(askRewardedParent);
  // Exactly one icon shows: a value of 1000 still counts as gems, 1001 as money.
  SetShown(iconRewardMoney, valueReward > kLargestGemReward);
  SetShown(iconRewardGem, valueReward <= kLargestGemReward);
  TheManager.AlphaTweener(askRewardedParent);
}

void RewardedOffers::HandleShowResultMoney() {
  ShowRewardVideo(AdsRwPos::bonus_ingame, [this] {
    TheManager.cash += kCashReward;
    Hide(adTimerParent);
    Show(rewardAdSuccessMoneyParent);
  });
}

void RewardedOffers::HandleShowResultDiamond() {
  ShowRewardVideo(AdsRwPos::bonus_ingame, [this] {
    TheManager.rewardedGameplayWatched = true;
    TheManager.diamond += 1;
    Show(successRewardedDiamondParent);
    TheManager.SaveMoney();
  });
}

void RewardedOffers::DoubleScoreTrigger(Ref<GameObject> trigger) {
  mc.scoring.scoreToShow *= 2;
  // The trigger is hidden, not destroyed, so it can be shown again.
  Hide(doubleScoreEffect, trigger);
  Show(doubleScoreEffect);  // Being shown afresh restarts its animation.
}

Routine RewardedOffers::ShowInGameAD() {
  Show(adTimerParent);
  TheManager.AlphaTweener(adTimerParent);
  TheManager.ScaleTweener(adTimerEffect);
  TheManager.AlphaTweener(adTimerBackground);
  TheManager.PositionTweener(adTimerPivot);
  // The tweens run during this wait, and only after it does the count of time without an ad start
  // again. HandleShowResultMoney hides the timer's parent.
  co_await WaitSeconds(kAdTimerSeconds);
  TheManager.noAdTime = 0;
}

}  // namespace world
