/*
 * Plays the results of a challenge and carries out the player's choice. Open starts a timed
 * sequence that drives FinishedParentCtrl; a win pays its bonus early and unlocks Continue and
 * Claim only at the end, through `counted_`. Each way on passes through CloseScreen, which stops
 * the sequence and sets `leaving_`, so that Pending stays true until the wait for the closing
 * screen is over.
 */
#include "world/challenge/results.h"

#include "core/ad_calls.h"
#include "core/records/data_game_manager.h"
#include "world/challenge/finished_parent_ctrl.h"
#include "world/game_play_manager.h"
#include "world/guide/ui_boss_mess.h"
#include "world/guide/ui_tut_pos.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/keys.h"
#include "world/menu_controller.h"
#include "world/pause/pause_parent_ctrl.h"
#include "world/player.h"

namespace world {
namespace {

// Seconds.
constexpr float kUntilLossButtons = 2;
// Matches the win emblem, which starts to fade at 1.5 seconds and takes 0.2.
constexpr float kUntilCompleted = 1.7f;
constexpr float kUntilFirstLine = 0.5f;
constexpr float kBetweenLines = 1.2f;
constexpr float kResultsClosing = 0.25f;
constexpr float kPauseClosing = 0.5f;
constexpr float kSettling = 1;

}  // namespace

void Results::Open(bool finished) {
  showing_ = true;
  counted_ = false;
  sequence_ = mc.StartRoutine(FinishedGameCoroutine(finished));
}

Routine Results::FinishedGameCoroutine(bool finished) {
  SetShown(eventFinishedContinueButton, finished);
  Show(retryEventButton, leaveEventbutton, finishedParent);
  Hide(mc.gamePlayParent);
  leagueBonus = mc.challenge.eventProperties.winCash;
  mc.controls.ResetCarInputs();
  // Has to follow ResetCarInputs, so that the reset cannot undo the held handbrake.
  Car().gasInput = 0;
  Car().handbrakeInput = 1;
  mc.effectAudioSource->PlayOneShot(finished ? winClip : loseClip);
  const Ref<FinishedParentCtrl> panel = finishedParent;
  if (!finished) {
    panel->OpenLose();
    co_await WaitRealSeconds(kUntilLossButtons);
    panel->ShowLossButtons(InSeries());
    co_return;
  }

  DataGameManager::Today().CurrentFinish += 1;
  DataGameManager::Instance->dataDailyQuest->SaveData();
  panel->OpenWin();
  TheManager.cash += leagueBonus;
  co_await WaitRealSeconds(kUntilCompleted);
  panel->ShowCompleted();
  co_await WaitRealSeconds(kUntilFirstLine);
  panel->OpenPlus(leagueBonus, panel->leagueTxt, panel->leagueObj);
  Log::Info("leagueBonus: " + std::to_string(leagueBonus));
  co_await WaitRealSeconds(kBetweenLines);
  // What the player earned during the challenge itself. With 1000 before, 200 earned and a bonus
  // of 500, cash is now 1700, so this line shows 200 and the total 700. The bonus must already be
  // in the cash for the subtraction to hold.
  const int your = TheManager.cash - mc.challenge.cashBeforEvent - leagueBonus;
  panel->OpenPlus(your, panel->yourTxt, panel->yourObj);
  co_await WaitRealSeconds(kBetweenLines);
  panel->OpenPlus(leagueBonus + your, panel->totalTxt, panel->totalObj);
  co_await WaitRealSeconds(kBetweenLines);
  panel->ShowWinButtons();
  counted_ = true;
  Prefs::AddInt(keys::kCountMissionFinish);
  TheManager.SaveMoney();
}

void Results::FinishedContinue() {
  if (counted_) {
    ShowInterstial(PositionAds::gameplay_finish, [this] { mc.StartRoutine(FinishedContinueCo()); });
  }
}

void Results::FinishedClaimAds() {
  if (!counted_) {
    return;
  }
  ShowRewardVideo(AdsRwPos::claim, [this] {
    // Asked again because Continue may have gone through while the ad was showing; CloseScreen
    // clears `counted_`, and then the bonus is not paid a second time.
    if (counted_) {
      TheManager.cash += leagueBonus;
      TheManager.SaveMoney();
      mc.StartRoutine(FinishedContinueCo());
    }
  });
}

Routine Results::FinishedContinueCo() {
  Hide(eventFinishedContinueButton);
  co_await WaitRealSeconds(CloseScreen());
  leaving_ = false;
  mc.challenge.ResumeFreeRoam();
  mc.challenge.CheckFirstChallangesCompleted();
  if (InSeries()) {
    Prefs::AddInt(saved::NumOfDriveMode(TheManager.driveMode));
    mc.gpm->starters.OpenDriveMode();
  }
  // Tested afresh instead of with an else: if OpenDriveMode has ended the series, what CloseScreen
  // opened still has to be closed here.
  if (!InSeries()) {
    mc.loadEventCtrl->Close();
  }
  // The series' next challenge has just hidden the doors, so that its course cannot end in the
  // garage.
  if (!mc.challenge.isEvent) {
    Show(mc.garageReturn.garaCheckPoint);
  }
  co_await WaitSeconds(kSettling);
  WelcomeBack();
}

// `leaving_` turns away a second Retry or Leave while the first is waiting for the screen to
// close.
bool Results::CanGiveUp() const {
  return mc.challenge.isEvent && !leaving_;
}

void Results::RetryButton() {
  if (CanGiveUp()) {
    ShowInterstial(PositionAds::gameplay_finish, [this] { mc.StartRoutine(RetryEvent()); });
  }
}

Routine Results::RetryEvent() {
  co_await WaitRealSeconds(CloseScreen());
  leaving_ = false;
  Unpause();
  mc.EnableCarSounds(true);
  // Set before StartEvent, because closing the bet panel in Offer reads it to decide whether the
  // challenge has to be cancelled.
  mc.challenge.fromRetry = true;
  mc.challenge.StartEvent();
}

void Results::LeaveButton() {
  if (CanGiveUp()) {
    ShowInterstial(PositionAds::gameplay_finish, [this] { mc.StartRoutine(LeaveChallenge()); });
  }
}

Routine Results::LeaveChallenge() {
  mc.challenge.isEvent = false;
  mc.statistics.ForgetDistance();
  // Must come before Unpause: CloseScreen looks at `paused` to close the pause screen and to
  // choose the wait, and Unpause clears it.
  const float closing = CloseScreen();
  Unpause();
  Time::SetScale(1);
  co_await WaitRealSeconds(closing);

  leaving_ = false;
  mc.cameras.cinematicCo.Stop();
  mc.challenge.CancelEvent();
  mc.loadEventCtrl->Close();
  Show(mc.garageReturn.garaCheckPoint);
  mc.challenge.ReturnToStarter();
  co_await WaitSeconds(kSettling);

  mc.uiTutPos->ActiveTut();
  WelcomeBack();
}

float Results::CloseScreen() {
  leaving_ = true;
  counted_ = false;
  sequence_.Stop();
  mc.course.Halt();
  mc.loadEventCtrl->Open();
  // From the pause screen no results are showing, and the panel is then left alone. The exchange
  // also keeps a second call from closing it again.
  if (std::exchange(showing_, false)) {
    finishedParent->Close();
  }
  if (!mc.pause.paused) {
    return kResultsClosing;
  }
  mc.pause.pauseParent->Close();
  return kPauseClosing;
}

void Results::Unpause() {
  mc.cameras.DisableBlur();
  mc.pause.paused = false;
  Hide(retryEventButton, leaveEventbutton, eventFailedButtonsParent);
}

void Results::WelcomeBack() {
  if (!InSeries()) {
    UIBossMess::Instance->SetTime();
  }
  mc.ShowGiftBox();
  mc.CallSuggestCar();
}

}  // namespace world
