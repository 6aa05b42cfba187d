// What `Course` does for each type of challenge: the set-up, and the hand-over to the player.
#include <fmt/format.h>

#include "world/challenge/course_parts.h"
#include "world/game_play_manager.h"
#include "world/keys.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/small/editors.h"

namespace world {
namespace {

// Garages 1 to 20 are played in order up to this number; after that it bounds the random draw in
// SetUpParking.
constexpr int kLastParkingGarage = 20;

/// A course's own shadows cost more than they show.
void StopCastingShadows(GameObject& course) {
  const BuildScope scope;
  MeshShadowEditor& editor = course.Add<MeshShadowEditor>();
  editor.callManually = true;
  editor.editCastingShadows = true;
  editor.editReceivingShadows = true;
  editor.castShadows = false;
  editor.receiveShadows = true;
  editor.EditRenderers();
}

}  // namespace

// Builds the prefab path from level, folder, number and type, and steps down a level each time
// Instantiate gives nothing. In a series the level is the number of challenges won, divided
// without remainder: with 4 per level, 9 wins give level 2, so Events/2, then Events/1, then
// Events/0 are tried. Elsewhere the starter's own saved level counts. The clamp turns a negative
// level into 0. An empty result means that not even level 0 has a course, and the set-ups
// dereference the result without asking, so each starter needs one there.
Ref<GameObject> Course::Lay(const char* folder, DriveMode series, int challengesPerLevel) {
  const EventValues& event = mc.challenge.eventProperties;
  const int level = TheManager.driveMode == series
                        ? mc.gpm->starters.numOfDriveMode / challengesPerLevel
                        : Prefs::GetInt(saved::StarterLevel(event.eventType, event.eventNo));
  // A starter can be won more often than it has levels: in a series, and from the boss after one.
  // It then keeps its hardest course.
  for (int tried = std::clamp(level, 0, kHighestCourseLevel); tried >= 0; --tried) {
    if (const Ref<GameObject> course = Instantiate(
            fmt::format("Events/{}/{}/{}_{}", tried, folder, event.eventNo, event.eventType))) {
      return course;
    }
  }
  return {};
}

// Lays the course anew on each call, so a level gained since the last attempt takes effect here.
// The label shows the full limit, but the clock itself waits for HandOverTimeTrial.
Ref<GameObject> Course::SetUpTimeTrial() {
  const EventValues& event = mc.challenge.eventProperties;
  CourseProgress& progress = mc.progress;
  mc.boosts.extraTimeTimeLabel->text = fmt::format("+{}S:", mc.boosts.ExtraSeconds());
  SetShown(progress.lapParent, event.lap > 0);
  progress.totalLapsLabel->text = std::to_string(event.lap);
  progress.currentLap = 0;
  progress.currentLapLabel->text = "0";
  // Time trials and drifts share this pointer, so each set-up has to aim it at its own label
  // before writing a time through it.
  progress.currentTimerLabel = progress.timeTrialTimerLabel;
  progress.currentTimerLabel->text = FormatTimer(event.time);
  Show(progress.timeTrialDashboard);
  Destroy(timeTrialParent);
  timeTrialParent = Lay("TimeTrials", DriveMode::timer, 4);
  progress.Begin(*timeTrialParent);
  return timeTrialParent;
}

void Course::HandOverTimeTrial() {
  mc.boosts.Offer(mc.boosts.extraTimeTrialButton);
  mc.progress.StartTimer();
}

Ref<GameObject> Course::SetUpParkour() {
  GamePlayManager& gpm = *mc.gpm;
  if (!gpm.allGatesLockedParent) {
    gpm.allGatesLockedParent = Instantiate("Misc/AllGatesLocked");
  }
  Show(gpm.allGatesLockedParent, mc.progress.parkourDashboard, mc.progress.returnParkourButton);
  Hide(gpm.detailAreasParent, resetCarButton);
  // Unlike a time trial, a parkour that is still held is used again, and its level is not looked
  // up. Begin below runs either way, because a retry too has to start from the first checkpoint.
  if (!parkourParent) {
    parkourParent = Lay("Parkours", DriveMode::parkour, 6);
    parkourParent->transform().SetPosition({});
    StopCastingShadows(*parkourParent);
  }
  mc.progress.Begin(*parkourParent);
  TheManager.dontApplyDownforce = true;
  return parkourParent;
}

void Course::HandOverParkour() {
  mc.boosts.Offer(mc.boosts.nextCheckpointParkourButton);
}

// Prepares one of two kinds of drift: through checkpoints, where Begin places the collider, or
// against the clock, where the timer label gets the limit. HandOverDriftExtreme makes the same
// distinction.
Ref<GameObject> Course::SetUpDriftExtreme() {
  const EventValues& event = mc.challenge.eventProperties;
  CourseProgress& progress = mc.progress;
  mc.scoring.driftEventMode = true;
  Hide(mc.gpm->detailAreasParent);
  mc.wrongWayWatch.Stop();
  mc.boosts.PutAway();
  // Both point values must be set before SetDriftExtremeDashboard runs, since that call can also
  // win a drift against the clock: points left from an earlier attempt could otherwise count at
  // once.
  progress.currentDriftPoints = 0;
  progress.requiredPointsToComplete = static_cast<float>(event.requiredPointsToComplete);
  progress.driftRequiredPointsLabel->text = FormatGrouped(event.requiredPointsToComplete);
  progress.currentTimerLabel = progress.driftExtremeTimerLabel;
  progress.SetDriftExtremeDashboard();
  Show(progress.driftExtremeDashboard);
  SetShown(progress.driftTimeParent, !event.driftCheckpointMode);
  SetShown(progress.driftCheckpointParent, event.driftCheckpointMode);
  Destroy(driftExtremeParent);
  driftExtremeParent = Lay("DriftExtremes", DriveMode::drift, 4);
  if (event.driftCheckpointMode) {
    progress.Begin(*driftExtremeParent);
  } else {
    progress.currentTimerLabel->text = FormatTimer(event.time);
    StopCastingShadows(*driftExtremeParent);
  }
  return driftExtremeParent;
}

void Course::HandOverDriftExtreme() {
  const bool byCheckpoints = mc.challenge.eventProperties.driftCheckpointMode;
  if (!byCheckpoints) {
    mc.progress.StartTimer();
  }
  // A wrong way exists only where checkpoints give a direction, so a drift against the clock
  // leaves the warning off.
  mc.wrongWayWatch.activateWrongWay = byCheckpoints;
  mc.scoring.driftMultiplier = 1;
  mc.boosts.Offer(mc.boosts.doubleDriftButton);
  TheManager.driftExtremeMode = true;
  TheManager.driftMode = true;
  Car().SetWheelBehaviour();
}

Ref<GameObject> Course::SetUpParking() {
  Hide(mc.gpm->detailAreasParent);
  mc.progress.requiredPointsToComplete =
      static_cast<float>(mc.challenge.eventProperties.requiredPointsToComplete);
  mc.wrongWayWatch.Stop();
  // A retry keeps the garage as it is, unless no spot is left to win it with.
  if (!parkingParent || parkingParent->GetInChildren<ParkingSystem>()->Complete()) {
    Destroy(parkingParent);
    const int level = std::max(Prefs::GetInt(saved::kLevelParking), 0);
    // Level 0 gives garage 1 and level 19 gives garage 20; from level 20 on, the garage is drawn
    // at random.
    const int garage = level < kLastParkingGarage ? level + 1 : Random().Int(0, kLastParkingGarage);
    parkingParent =
        Instantiate(fmt::format("Events/0/Parking/ParkingGarage_{}", garage), mc.gpm->basementObj);
    parkingParent->transform().SetLocalPosition({});
  }
  Show(mc.progress.parkingDashboard);
  // Read from the garage instead of set to 0, because a garage kept for a retry brings its index
  // along.
  mc.progress.txtParkingCur->text =
      std::to_string(parkingParent->GetInChildren<ParkingSystem>()->index);
  mc.cameras.SetCamDistanceEventParking();
  TheManager.dontApplyDownforce = true;
  return parkingParent;
}

}  // namespace world
