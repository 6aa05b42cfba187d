// The daily-quests screen: the day's quests, their rewards, and the reward car. It stops game time,
// and moves on real time.
#pragma once

#include "core/flow/anim_dash.h"
#include "core/records/data_daily_quest.h"
#include "world/prelude.h"

namespace rewards {

class ItemQuest;

class UIDailyQuest : public Component {
 public:
  static inline Ref<UIDailyQuest> Instance;

  std::vector<Ref<ItemQuest>> listItemQuest;  ///< Row i shows quest i.
  Ref<Text> txtCash;
  Ref<Text> txtDiamond;
  Ref<Text> txtTimeLeft;
  Ref<Text> txtTaskLeft;
  Ref<Image> imageSliderLeft;
  Ref<Text> txtUnClaimed;
  Ref<GameObject> objClaimAll;

  std::vector<Ref<AnimDash>> animDash;
  Ref<RectTransform> rectHead;
  Ref<CanvasGroup> cvHead;
  Ref<RectTransform> rectScroll;
  Ref<CanvasGroup> cvScroll;
  Ref<RectTransform> rectClaimAll;
  Ref<CanvasGroup> cvClaimAll;
  Ref<RectTransform> rectBtnDaily;  ///< The side tab: comes from anchored x -500 to 25.

  Ref<GameObject> objClaim;      ///< The claim pop-up; carries a `CanvasGroup`.
  Ref<RectTransform> rectTitle;  ///< Comes from anchored (0, 1000) to y 400.
  Ref<RectTransform> rectClaimAds;
  Ref<RectTransform> rectClaimCar;
  Ref<RectTransform> rectNoThank;
  Ref<GameObject> objAnimDash;
  Ref<AnimDash> animDashClaim;
  Ref<GameObject> objItemCar;
  Ref<RectTransform> rectItemCar;
  Ref<Text> txtNameCar;
  Ref<GameObject> objItemCash;
  Ref<RectTransform> rectItemCash;
  Ref<Text> txtItemCash;
  Ref<GameObject> objItemDiamond;
  Ref<RectTransform> rectItemDiamond;
  Ref<Text> txtItemDiamond;

  DateTime timeNow;
  DateTime timeLeft;  ///< The last second of the day that is counted down.
  int unClaimed = 0;  ///< Complete quests that are still to be claimed.
  // What the open pop-up paid.
  int countCash = 0;
  int countDiamond = 0;

  void Appear();
  void Disappear();
  /// Open, without a pop-up, and with rows that show today's record.
  bool TakesClaims() const { return open_ && !popUpOpen_ && !showsYesterday_; }

  void ClaimAllBtn();
  /// Opens the pop-up for one quest's reward.
  void Claim(Money money, int count);
  /// Pays, and saves the money.
  void UpdateMoney(Money money, int a);
  /// Pays the pop-up's amount again, for a rewarded ad.
  void ClaimAds();
  void ClaimCar();
  void NoThank();

  void Awake() override { Instance = this; }
  void Update() override;

 private:
  void Init();
  void CheckTime();
  void BeginNewDay();
  void ShowWallet();
  void SetUnclaimed(int count);
  float TaskShare() const;
  void ShowTasksLeft();
  void OpenAnim();
  void CloseAnim();
  Routine Deactive();

  // quest_claims.cpp
  void OpenClaimAll(int cash, int diamonds);
  void OpenClaimCar();
  void OpenAnimClaim(bool isCar);
  void CloseClaim();
  void OfferCarIfEarned();

  Ref<DataDailyQuest> _dataDailyQuest;
  bool open_ = false;
  bool popUpOpen_ = false;
  bool showsYesterday_ = false;
};

}  // namespace rewards
