/*
 * Keeps the player's progress through a course and decides when it is complete. One checkpoint
 * object serves the whole course: `Begin` creates it, and each pass moves it on until
 * `PassLastCheckpoint` starts another lap or ends the run. Drifts against the clock are won from
 * the dashboard update instead, and parking through a short delayed routine.
 * `lastCheckpointPosition` follows along, so that a fallen parkour player can be set back.
 */
#include "world/challenge/course_progress.h"

#include "core/ad_calls.h"
#include "platform/render/sprite_renderer.h"
#include "world/challenge/course_parts.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/small/object_helpers.h"

namespace world {
namespace {

constexpr Color kLastCheckpointTint{1, 0, 0, 0.1f};
constexpr float kParkedSeconds = 1;
constexpr float kTutorialSeconds = 3;

}  // namespace

// Matches the model, the tint and the two labels to the running type. Whatever is neither a time
// trial nor a parkour gets the drift's look.
CourseProgress::Look CourseProgress::CurrentLook() const {
  if (mc.challenge.Is(kTimeTrial)) {
    return {"Events/CheckpointCollider",
            {0, 1, 1, 0.2f},
            completedCheckpointsLabel,
            totalCheckpointsLabel};
  }
  if (mc.challenge.Is(kParkour)) {
    return {"Events/CheckpointColliderParkour",
            {0.3f, 0, 1, 0.2f},
            parkourCompletedLabel,
            parkourTotalLabel};
  }
  return {"Events/DriftCheckpoint",
          {0, 1, 0.1f, 0.2f},
          driftCurrentCheckpointLabel,
          driftTotalCheckpointsLabel};
}

void CourseProgress::Begin(const GameObject& course) {
  const CheckPointKeeper& keeper = *course.Get<CheckPointKeeper>();
  checkpoints = keeper.checkpoints;
  lastCheckpointPosition = keeper.startPoint;
  // An existing object is used again, and a new one is made from the model of the running type.
  if (!checkpointCollider) {
    checkpointCollider = Instantiate(CurrentLook().model);
  }
  cr = checkpointCollider->GetInChildren<CheckpointRotator>();
  Show(checkpointCollider);
  CurrentLook().total->text = std::to_string(checkpoints.size());
  MoveTo(0);
}

void CourseProgress::MoveTo(int checkpoint) {
  // The index is also the number passed: with 5 checkpoints, moving to index 4 shows 4 completed
  // and turns the marker red as the last. An index outside the list throws at `at`.
  const Look look = CurrentLook();
  currentCheckpointNumber = checkpoint;
  checkpointCollider->transform().SetPosition(checkpoints.at(checkpoint)->transform().Position());
  const bool last = checkpoint == std::ssize(checkpoints) - 1;
  cr->mainSprite->color = last ? kLastCheckpointTint : look.tint;
  look.completed->text = std::to_string(checkpoint);
}

void CourseProgress::StartTimer() {
  timerObject = Instantiate("TimerObject");
  timerClass = timerObject->Get<TimerObject>();
  timerClass->mc = mc;
  timerClass->time = mc.challenge.eventProperties.time;
}

void CourseProgress::MoveCheckpointCollider() {
  if (!mc.challenge.undecided) {
    return;
  }
  ShowInterstial(PositionAds::gameplay_checkpoint, [this] {
    // Read before `MoveTo` changes the index, so this is the checkpoint just passed and not the
    // next one.
    lastCheckpointPosition = checkpoints.at(currentCheckpointNumber)->transform();
    TheManager.ScaleTweener(cr->panelObject);
    mc.effectAudioSource->PlayOneShot(checkpointClip);
    mc.wrongWayWatch.Reset();
    if (currentCheckpointNumber < std::ssize(checkpoints) - 1) {
      MoveTo(currentCheckpointNumber + 1);
    } else {
      PassLastCheckpoint();
    }
  });
}

void CourseProgress::PassLastCheckpoint() {
  Challenge& challenge = mc.challenge;
  // With 2 laps and a count from 0, the first pass makes it 1 and goes back to checkpoint 0, and
  // the second makes it 2 and falls through to the win. A `lap` of 0 means a single run without
  // laps.
  if (challenge.Is(kTimeTrial) && challenge.eventProperties.lap > 0) {
    currentLapLabel->text = std::to_string(++currentLap);
    if (currentLap < challenge.eventProperties.lap) {
      MoveTo(0);
      return;
    }
  }
  if (challenge.Is(kDriftExtreme)) {
    // Comes before the comparison, so that points booked by it still count towards the target.
    mc.scoring.FinishedScore();
    if (currentDriftPoints < requiredPointsToComplete) {
      challenge.FailedEvent();
      return;
    }
  }
  challenge.FinishedEvent();
}

void CourseProgress::SetDriftExtremeDashboard() {
  driftProgressBar->SetFillAmount(currentDriftPoints / requiredPointsToComplete);
  // Read back from the bar, so the figure and the bar agree.
  driftPercentLabel->text = FormatFixed(driftProgressBar->FillAmount() * 100, 1, 2) + "%";
  driftCurrentPointsLabel->text = FormatGrouped(currentDriftPoints);
  Challenge& challenge = mc.challenge;
  // Only a drift against the clock is won the moment its target is reached. In checkpoint mode the
  // points are judged at the last checkpoint.
  if (!challenge.eventProperties.driftCheckpointMode && challenge.undecided &&
      !challenge.eventFinished && currentDriftPoints >= requiredPointsToComplete) {
    challenge.FinishedEvent();
    challenge.eventFinished = true;
  }
}

void CourseProgress::FinishParking() {
  if (!mc.challenge.undecided) {
    return;
  }
  HoldCar(true);
  mc.gamePlayParent->Close();
  // The handle is kept so that `Halt` can stop the pending win when the player gives up in the
  // meantime.
  parkingWin = mc.StartRoutine(WinParking());
}

Routine CourseProgress::WinParking() {
  // Real time, so the delay runs on even if the game is paused during it.
  co_await WaitRealSeconds(kParkedSeconds);
  // The results wait for the pause screen to close; until then the run can still be given up there.
  while (mc.pause.paused) {
    co_await NextFrame();
  }
  mc.challenge.FinishedEvent();
  HoldCar(false);
}

void CourseProgress::ReturnParkour() {
  ShowInterstial(PositionAds::gameplay_repair_car, [this] {
    // The tweener started by `FalledFromParkour` is switched off first, as it could otherwise
    // overwrite the scale that is reset next.
    returnParkourButton->Get<SizeTweener>()->SetEnabled(false);
    returnParkourButton->transform().SetLocalScale(1);
    // The last checkpoint passed, or the start point if none has been.
    const Pose place = lastCheckpointPosition->GetPose();
    mc.statistics.CarryCar({place.position + kDropHeight, place.rotation});
    StopCar();
    CarCamera().transform().SetRotation(place.rotation);
    DisableReturnParkourAdvisor();
  });
}

void CourseProgress::FalledFromParkour() {
  TheManager.ScaleTweener(returnParkourButton);
}

void CourseProgress::OpenReturn(int time) {
  // A separate routine, so the caller goes straight on with its countdown.
  mc.StartRoutine(OpenTutorialReturn(time));
}

Routine CourseProgress::OpenTutorialReturn(int time) {
  co_await WaitSeconds(static_cast<float>(time));
  Show(tutorialReturn);
  mc.StartRoutine(CloseTutorialReturn());
}

Routine CourseProgress::CloseTutorialReturn() {
  co_await WaitSeconds(kTutorialSeconds);
  Hide(tutorialReturn);
}

}  // namespace world
