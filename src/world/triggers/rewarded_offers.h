// Offers of money for a rewarded ad, and the ad timer, for a scene to bind. The open world opens
// none of them.
#pragma once

#include "world/prelude.h"

namespace world {

class RewardedOffers : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<GameObject> askRewardedParent;  ///< Carries a `FadeTweener`.
  Ref<GameObject> iconRewardMoney;
  Ref<GameObject> iconRewardGem;
  int tempValueReward = 0;
  Ref<GameObject> rewardAdSuccessMoneyParent;
  Ref<GameObject> successRewardedDiamondParent;
  Ref<GameObject> doubleScoreEffect;

  Ref<GameObject> adTimerParent;      ///< Carries a `FadeTweener`.
  Ref<GameObject> adTimerEffect;      ///< A `SizeTweener`.
  Ref<GameObject> adTimerBackground;  ///< A `FadeTweener`.
  Ref<GameObject> adTimerPivot;       ///< A `MoveTweener`.

  /// Pays the current challenge's prize.
  void DoubleCashAD();
  void ShowRewarded(int valueReward);
  void HandleShowResultMoney();
  void HandleShowResultDiamond();
  void DoubleScoreTrigger(Ref<GameObject> trigger);
  Routine ShowInGameAD();
};

}  // namespace world
