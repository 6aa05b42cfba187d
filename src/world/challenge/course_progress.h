// How far the player has come on a course: checkpoints, laps, time, drift points and parking spots,
// with the dashboards that show them.
#pragma once

#include "world/prelude.h"

namespace world {

class CheckpointRotator;
class TimerObject;

class CourseProgress : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<GameObject> timeTrialDashboard;
  Ref<Text> timeTrialTimerLabel;
  Ref<Text> completedCheckpointsLabel;
  Ref<Text> totalCheckpointsLabel;
  Ref<GameObject> lapParent;
  Ref<Text> currentLapLabel;
  Ref<Text> totalLapsLabel;

  Ref<GameObject> parkourDashboard;
  Ref<Text> parkourCompletedLabel;
  Ref<Text> parkourTotalLabel;
  Ref<GameObject> returnParkourButton;  ///< Carries a `SizeTweener` that draws the eye.
  Ref<GameObject> returnParkourAdvisorParent;
  Ref<GameObject> tutorialReturn;

  Ref<GameObject> driftExtremeDashboard;
  Ref<GameObject> driftTimeParent;
  Ref<Text> driftExtremeTimerLabel;
  Ref<GameObject> driftCheckpointParent;
  Ref<Text> driftCurrentCheckpointLabel;
  Ref<Text> driftTotalCheckpointsLabel;
  Ref<Image> driftProgressBar;
  Ref<Text> driftPercentLabel;
  Ref<Text> driftCurrentPointsLabel;
  Ref<Text> driftRequiredPointsLabel;

  Ref<GameObject> parkingDashboard;
  Ref<Text> txtParkingCur;
  Ref<Text> txtParkingTar;

  AudioClipPtr checkpointClip;

  std::vector<Ref<GameObject>> checkpoints;
  Ref<GameObject> checkpointCollider;  ///< Moves from one checkpoint to the next.
  Ref<CheckpointRotator> cr;
  int currentCheckpointNumber = 0;  ///< The checkpoint that it stands at.
  Ref<Transform> lastCheckpointPosition;
  int currentLap = 0;
  Ref<GameObject> timerObject;
  Ref<TimerObject> timerClass;
  Ref<Text> currentTimerLabel;
  float requiredPointsToComplete = 0;
  float currentDriftPoints = 0;
  TaskHandle parkingWin;

  /// Puts the collider at the course's first checkpoint.
  void Begin(const GameObject& course);
  void StartTimer();
  /// The current checkpoint has been passed.
  void MoveCheckpointCollider();
  /// Shows the drift points, and wins a drift against the clock that has enough.
  void SetDriftExtremeDashboard();
  /// Holds the car, and wins a second later.
  void FinishParking();

  /// Puts the car back above the last checkpoint.
  void ReturnParkour();
  void FalledFromParkour();
  void ActivateReturnParkourAdvisor() { Show(returnParkourAdvisorParent); }
  void DisableReturnParkourAdvisor() { Hide(returnParkourAdvisorParent); }
  /// Shows how to return, after `time` seconds.
  void OpenReturn(int time);

 private:
  /// The checkpoint of the running type: its model, its tint and its two counters.
  struct Look {
    const char* model;
    Color tint;
    Ref<Text> completed;
    Ref<Text> total;
  };

  Look CurrentLook() const;
  void MoveTo(int checkpoint);
  void PassLastCheckpoint();
  Routine WinParking();
  Routine OpenTutorialReturn(int time);
  Routine CloseTutorialReturn();
};

}  // namespace world
