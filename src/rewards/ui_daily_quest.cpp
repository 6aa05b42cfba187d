/*
 * Shows the day's quests while the game stands still, and keeps the countdown to midnight.
 * `Appear` fills the rows from the record and then starts the animation; `Disappear` plays it
 * backwards and leaves the saving and hiding to a delayed routine. When midnight passes with the
 * screen open, the record is renewed but the rows are not. `showsYesterday_` then blocks claims
 * until the next opening.
 */
#include "rewards/ui_daily_quest.h"

#include <fmt/format.h>

#include "core/records/data_game_manager.h"
#include "rewards/item_quest.h"
#include "rewards/ui_quest.h"
#include "world/game_play_manager.h"

namespace rewards {
namespace {

constexpr float kTabAwayX = -500;
constexpr float kTabX = 25;
// 86399 seconds after midnight, which is 23:59:59.
constexpr double kLastSecondOfDay = 24 * 3600 - 1;

// Seconds.
constexpr float kMove = 0.5f;
constexpr float kStagger = 0.25f;
// Must outlast the closing moves: the last ones start after 2 * 0.25 seconds and take 0.5, so they
// end at 1.0.
constexpr float kClosing = 1.2f;

/// Times one of the screen's moves, by its place in their order.
void Stagger(Tween tween, int place) {
  tween.SetEase(Ease::kInOutBack).SetDelay(kStagger * static_cast<float>(place)).Real();
}

// Also refreshes the progress of the quests it looks at, but stops at the first claimable one.
// `Init` therefore refreshes them all again.
bool AnyClaimable(DataDaily& record) {
  return std::ranges::any_of(record.ListDataQuest, [&record](DataQuest& quest) {
    quest.UpdateCurrent(record);
    return quest.Claimable();
  });
}

}  // namespace

void UIDailyQuest::Appear() {
  if (open_) {
    return;
  }
  open_ = true;
  // A `Deactive` from the last closing may still be waiting, and would hide the screen just
  // opened.
  StopAllRoutines();
  SetActive(true);
  Init();
  OpenAnim();
  Time::SetScale(0);
}

void UIDailyQuest::Init() {
  _dataDailyQuest = DataGameManager::Instance->dataDailyQuest;
  // Midnight may have passed while the player was driving. What was earned is claimed first.
  if (Time::Now().Day() > DataGameManager::Instance->lastTime.Day() &&
      !AnyClaimable(_dataDailyQuest->dataDaily)) {
    BeginNewDay();
  }
  // Reset after `BeginNewDay`, which may have set it, because the loop below fills the rows from
  // the current record.
  showsYesterday_ = false;
  popUpOpen_ = false;
  CheckTime();
  ShowWallet();
  DataDaily& record = _dataDailyQuest->dataDaily;
  int claimable = 0;
  for (int row = 0; row < std::ssize(listItemQuest); ++row) {
    const bool hasQuest = row < std::ssize(record.ListDataQuest);
    SetShown(listItemQuest[row], hasQuest);
    if (hasQuest) {
      DataQuest& quest = record.ListDataQuest[row];
      // Progress has to be brought up to date before `Claimable` is asked, or the count could miss
      // a quest just completed.
      quest.UpdateCurrent(record);
      listItemQuest[row]->Init(quest.IsClaim, row);
      claimable += quest.Claimable() ? 1 : 0;
    }
  }
  SetUnclaimed(claimable);
  ShowTasksLeft();
  imageSliderLeft->SetFillAmount(TaskShare());
  if (!record.IdCar) {
    record.CreatNewIdCar();
  }
  Hide(objClaim);
  const Ref<GameObject> car =
      DataGameManager::Instance->dataCarManager->GetCar(record.IdCar.value_or(""));
  world::GamePlayManager::Instance->preview.CreatCarUI(car, false, kBareVinyl);
  // The app may have been closed between the last claim and the car that it earned.
  OfferCarIfEarned();
}

void UIDailyQuest::CheckTime() {
  timeNow = Time::Now();
  timeLeft = timeNow.StartOfDay().PlusSeconds(kLastSecondOfDay);
}

void UIDailyQuest::BeginNewDay() {
  DataGameManager::Instance->CheckNewDay();
  // The rows on screen still belong to the old record, so claiming through them would touch the
  // new day's quests. The flag prevents that.
  if (DataGameManager::Instance->newDay) {
    _dataDailyQuest->Init(true);
    showsYesterday_ = true;
  }
}

void UIDailyQuest::Update() {
  timeNow = Time::Now();
  // `CheckTime` moves `timeLeft` to the new day, so this branch runs once for each midnight and
  // not on every frame.
  if (timeNow.Day() > timeLeft.Day()) {
    BeginNewDay();
    CheckTime();
  }
  // After a change of day the countdown keeps its last text, in step with the old rows.
  if (!showsYesterday_) {
    const auto seconds = static_cast<int>(std::max(timeLeft.SecondsSince(timeNow), 0.0));
    txtTimeLeft->text =
        fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  }
}

void UIDailyQuest::UpdateMoney(Money money, int a) {
  (money == Money::cash ? TheManager.cash : TheManager.diamond) += a;
  ShowWallet();
  TheManager.SaveMoney();
}

void UIDailyQuest::ShowWallet() {
  txtCash->text = FormatGrouped(TheManager.cash);
  txtDiamond->text = FormatGrouped(TheManager.diamond);
}

void UIDailyQuest::SetUnclaimed(int count) {
  unClaimed = count;
  txtUnClaimed->text = std::to_string(count);
  SetShown(objClaimAll, count != 0);
}

float UIDailyQuest::TaskShare() const {
  return _dataDailyQuest->dataDaily.CurrentTask / _dataDailyQuest->targetTask;
}

void UIDailyQuest::ShowTasksLeft() {
  const float left = _dataDailyQuest->targetTask - _dataDailyQuest->dataDaily.CurrentTask;
  txtTaskLeft->text = fmt::format("{}", left);
}

// The tab and the head start after 0.25 seconds, the list after 0.5 and the claim-all button after
// 0.75.
void UIDailyQuest::OpenAnim() {
  for (const Ref<AnimDash>& dash : animDash) {
    dash->OpenAnim();
  }
  rectBtnDaily->SetAnchoredX(kTabAwayX);
  Stagger(UiTweens::AnchorX(*rectBtnDaily, kTabX, kMove).Replacing("slide"), 1);
  Stagger(ZoomIn(*rectHead, *cvHead, 0, kMove), 1);
  Stagger(ZoomIn(*rectScroll, *cvScroll, 0, kMove), 2);
  Stagger(ZoomIn(*rectClaimAll, *cvClaimAll, 0, kMove), 3);
}

void UIDailyQuest::Disappear() {
  if (!std::exchange(open_, false)) {
    return;
  }
  UIQuest& button = *UIQuest::Instance;
  // The badge stays while something is left to claim. Rows of a past day no longer count, whatever
  // `unClaimed` says.
  if (unClaimed == 0 || showsYesterday_) {
    Hide(button.notiRewardQuest);
  }
  // The button may be in the middle of growing for a notice, so its animation is stopped before
  // its size is reset.
  Tweens::Kill(button.rectBtnQuest);
  button.rectBtnQuest->SetLocalScale(1);
  Hide(button.objGetRewardQuest, button.objNotiCur);
  CloseAnim();
}

void UIDailyQuest::CloseAnim() {
  Stagger(ZoomOut(*rectClaimAll, *cvClaimAll, 0, kMove), 0);
  Stagger(ZoomOut(*rectScroll, *cvScroll, 0, kMove), 1);
  Stagger(ZoomOut(*rectHead, *cvHead, 0, kMove), 2);
  Stagger(UiTweens::AnchorX(*rectBtnDaily, kTabAwayX, kMove).Replacing("slide"), 2);
  for (const Ref<AnimDash>& dash : animDash) {
    dash->CloseAnim();
  }
  StartRoutine(Deactive());
  Time::SetScale(1);
}

Routine UIDailyQuest::Deactive() {
  // Remembers what the rig shows at closing, to tell it from a car placed there during the wait.
  const Ref<GameObject> shown = world::GamePlayManager::Instance->preview.car;
  co_await WaitRealSeconds(kClosing);
  // A gift that has opened meanwhile keeps its picture.
  if (PreviewRig& rig = world::GamePlayManager::Instance->preview; rig.car == shown && !rig.rim) {
    rig.DestroyCar();
  }
  _dataDailyQuest->SaveData();
  SetActive(false);
}

}  // namespace rewards
