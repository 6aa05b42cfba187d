/*
 * Takes a challenge from its accepted offer to its win, loss or cancelling. `Begin` takes the fee
 * and starts the course's routine, which sets `undecided` once the course is laid. Every ending
 * goes through `Course::Halt`, which clears that flag, so a later win or loss has no effect. A win
 * or a loss opens the results, while cancelling goes straight on to `ResumeFreeRoam`, where the
 * course is destroyed.
 */
#include "world/challenge/challenge.h"

#include "core/ad_calls.h"
#include "rewards/gift_ctrl.h"
#include "world/game_play_manager.h"
#include "world/guide/ui_tut_pos.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/keys.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

constexpr Vec3 kSetDownOffset{0, 5, 10};  // Metres from the starter, in the world's axes.
constexpr float kLoadingSeconds = 1;
constexpr float kOffersBlockedSeconds = 0.25f;

// Time trials and drifts share one split of the map, and parkours have their own: number 2 is
// urban for a time trial but city for a parkour, and parkour 8 falls through to `des`. Other
// types, parking among them, have no region.
std::optional<LastCar> RegionOf(const std::string& eventType, const std::string& no) {
  const auto among = [&no](std::string_view digits) {
    // The length test is needed because `find` looks for substrings: an empty number would be
    // found at position 0, and "01" would be found in "0145".
    return no.size() == 1 && digits.find(no) != std::string_view::npos;
  };
  if (eventType == kTimeTrial || eventType == kDriftExtreme) {
    return among("0145") ? LastCar::city : LastCar::urban;
  }
  if (eventType != kParkour) {
    return std::nullopt;
  }
  if (among("0123")) {
    return LastCar::city;
  }
  return among("4567") ? LastCar::urban : LastCar::des;
}

}  // namespace

bool Challenge::Busy() const {
  return isEvent || mc.offer.IsOpen() || mc.results.Pending() ||
         IsShown(mc.speedCameras.speedCapturedParent);
}

void Challenge::StartEvent() {
  ShowInterstial(PositionAds::gameplay_event_archievement_accept, [this] { Begin(); });
}

void Challenge::Begin() {
  Prefs::AddInt(keys::kCountMissionEnter);
  Time::SetScale(1);
  if (IsShown(mc.gamePlayParent->claimButtonObj)) {
    mc.gamePlayParent->CloseClaim();
  }
  mc.scoring.ClosePopUps();
  mc.offer.End();
  mc.loadEventCtrl->Open();
  Car().SetEnabled(true);
  mc.cameras.UseTPSCamera();
  fromRetry = false;
  eventFinished = false;
  // Stops what is left of an earlier run, so that its countdown or pending win cannot act on this
  // one.
  mc.course.Halt();
  if (!zeroLose) {
    // Taken before `cashBeforEvent` is read further down, so that the stored sum already lacks the
    // fee.
    TheManager.cash -= eventProperties.loseCash;
  }
  mc.controls.SetActiveAllButtons(true);
  Hide(mc.gpm->cashParent);
  StartCourse();
  // Each start is booked as a loss in advance, and a win takes it back. A run that is given up
  // therefore stays counted as lost.
  Prefs::AddInt(saved::kTotalLose);
  // Real time, so the loading screen closes whatever the time scale. The course's routine waits
  // behind it before it lays anything.
  mc.CallAfterReal(kLoadingSeconds, [this] {
    mc.loadEventCtrl->Close();
    mc.offer.coroutineStarting = {};
  });
  Hide(mc.garageReturn.garaCheckPoint, mc.giftCtrl);
  cashBeforEvent = TheManager.cash;
  isEvent = true;
  mc.uiTutPos->DisableTut();
}

void Challenge::StartCourse() {
  const auto start = [this](const char* title, Routine sequence) {
    currentDashboardTitleLabel->text = title;
    eventCo = mc.StartRoutine(std::move(sequence));
  };
  // A timer from the run before is only hidden by `Halt`, so it may still exist here.
  Destroy(mc.progress.timerObject);
  if (!Is(kParking)) {
    SetShown(eventLoadingParent, Is(kDriftExtreme) && !eventProperties.driftCheckpointMode);
  }
  if (Is(kTimeTrial)) {
    start("TIME TRIAL", mc.course.StartTimeTrial());
  } else if (Is(kParkour)) {
    start("PARKOUR CHALLENGE", mc.course.StartParkour());
  } else if (Is(kDriftExtreme)) {
    start("DRIFT-X", mc.course.StartDriftExtreme());
  } else if (Is(kParking)) {
    start("PARKING", mc.course.StartParking());
  }
}

void Challenge::SaveEvent() {
  TheManager.cash += eventProperties.winCash;
  Prefs::AddInt(Is(kParking)
                    ? saved::kLevelParking
                    : saved::StarterLevel(eventProperties.eventType, eventProperties.eventNo));
  TheManager.SaveMoney();
}

void Challenge::FinishedEvent() {
  // The timer, a checkpoint and the drift score can each end the run, even in the same frame. The
  // first one wins, because `Halt` clears the flag before anything is paid out.
  if (!undecided) {
    return;
  }
  mc.course.Halt();
  mc.scoring.ClosePopUps();
  RestoreWorld();
  mc.controls.SetActiveAllButtons(false);
  SaveEvent();
  Starters& starters = mc.gpm->starters;
  if (!Is(kParking)) {
    starters.Place(eventProperties.eventType, eventProperties.eventNo);
  }
  // In a series the car is not taken back to the starter, and the starter is not removed.
  if (!InSeries()) {
    ReturnToStarter();
    if (!Is(kParking)) {
      starters.Remove(eventProperties.trigger);
    }
    mc.StartRoutine(ResetIsCancelEvent());
  }
  // Hides the widgets and the boosts but does not destroy the course; that waits for
  // `ResumeFreeRoam`.
  mc.course.PutAway();
  Prefs::AddInt(saved::kCurrentCompletedEventCount);
  mc.pause.ShowVariant(false);
  Prefs::AddInt(saved::kTotalLose, -1);
  Prefs::AddInt(saved::kTotalWin);
  mc.results.Open(true);
  mc.uiTutPos->ActiveTut();
  mc.statistics.ForgetDistance();
  isEvent = false;
  mc.cameras.SetCamDistanceDriving();
}

void Challenge::FailedEvent() {
  // Unlike a win, a loss leaves `isEvent` set and the course in place behind the results.
  if (undecided) {
    mc.course.Halt();
    mc.results.Open(false);
  }
}

void Challenge::CancelEvent() {
  ShowInterstial(PositionAds::gameplay_settings, [this] {
    Car().SetEnabled(true);
    RestoreWorld();
    mc.course.Halt();
    // Comes before `ResumeFreeRoam`, because that destroys and forgets the objects that are hidden
    // here.
    mc.course.PutAway();
    if (Is(kParkour)) {
      mc.noGravity.ExitNoGravityZone();
    }
    mc.cameras.SetCamDistanceDriving();
    ResumeFreeRoam();
    mc.StartRoutine(ResetIsCancelEvent());
  });
}

void Challenge::RestoreWorld() {
  TheManager.dontApplyDownforce = false;
  mc.wrongWayWatch.Stop();
  Show(mc.gpm->detailAreasParent, mc.gpm->cashParent);
}

void Challenge::ResumeFreeRoam() {
  zeroLose = false;
  Time::SetScale(1);
  Hide(mc.hud.topBarParent, eventLoadingParent);
  mc.EnableCarSounds(true);
  mc.cameras.UseTPSCamera();
  Show(mc.gpm->trafficHolder, TheManager.currentEventParent, mc.hud.freeroamParent);
  mc.controls.SetActiveAllButtons(true);
  mc.gamePlayParent->Open(kHudReturnDelay);
  mc.course.Remove();
  mc.pause.ShowVariant(false);
  mc.controls.ResetCarInputs();
  HoldCar(false);
  Resources::UnloadUnused();
}

void Challenge::ReturnToStarter() {
  const Pose& trigger = eventProperties.triggerPose;
  // The offset does not turn with the starter: from a starter at (100, 2, 50) the car is set down
  // at (100, 7, 60), facing the starter's way.
  mc.statistics.CarryCar({trigger.position + kSetDownOffset, trigger.rotation});
  StopCar();
  CheckMapExitEvent(eventProperties.eventType, eventProperties.eventNo);
  CarCamera().transform().SetRotation(trigger.rotation);
}

Routine Challenge::ResetIsCancelEvent() {
  isCancelEvent = true;
  // Real time, so that the block also lifts while the time scale is 0.
  co_await WaitRealSeconds(kOffersBlockedSeconds);
  isCancelEvent = false;
}

void Challenge::CheckMapEnterEvent(const std::string& eventtype, const std::string& no) {
  // For a type without a region, the regions stay as they are.
  if (const std::optional<LastCar> region = RegionOf(eventtype, no)) {
    mc.regions.ShowOnly(*region, true);
  }
}

void Challenge::CheckMapExitEvent(const std::string& eventtype, const std::string& no) {
  CheckMapEnterEvent(eventtype, no);
  if (eventtype == kParking) {
    // The boss offers the city's car parks from anywhere, and the car needs ground to land on.
    mc.regions.ShowOnly(LastCar::city, true);
  }
}

}  // namespace world
