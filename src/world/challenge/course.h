// Lays the course of each type of challenge, counts the player in, and clears it away again.
#pragma once

#include "world/prelude.h"

namespace world {

struct CourseType;

/// A series asks for courses up to this level.
inline constexpr int kHighestCourseLevel = 7;

class Course : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<GameObject> starterWaitParent;  ///< The countdown; it and its label carry a `FadeTweener`
  Ref<Text> starterWaitLabel;         ///< and a `SizeTweener`.
  Ref<GameObject> resetCarButton;     ///< Gives way to the return button in a parkour.

  // Only the running challenge's course exists.
  Ref<GameObject> timeTrialParent;
  Ref<GameObject> parkourParent;
  Ref<GameObject> driftExtremeParent;
  Ref<GameObject> parkingParent;
  Ref<Transform> startPoint;
  TaskHandle countdownCo;

  Routine StartTimeTrial();
  Routine StartParkour();
  Routine StartDriftExtreme();
  Routine StartParking();
  /// "3", "2", "1", "GO!", after `time` seconds.
  Routine CountDownChallenge(int time);

  /// Ends the run where it is: its start, its countdown, its timer and any win that is pending.
  void Halt();
  /// Hides the running type's widgets, and puts the car's handling back.
  void PutAway();
  /// Destroys the course, its checkpoint and its timer.
  void Remove();
  /// Puts the car at the start point.
  void Test();

 private:
  Routine Run(const CourseType& type);
  void SetUpWorld();
  void PlaceCar(const GameObject& course);
  void CountIn(const CourseType& type);
  void ShowCount(const char* text, const char* clipPath);

  // course_types.cpp. Each set-up gives the course it has laid.
  Ref<GameObject> SetUpTimeTrial();
  Ref<GameObject> SetUpParkour();
  Ref<GameObject> SetUpDriftExtreme();
  Ref<GameObject> SetUpParking();
  void HandOverTimeTrial();
  void HandOverParkour();
  void HandOverDriftExtreme();
  Ref<GameObject> Lay(const char* folder, DriveMode series, int challengesPerLevel);
};

}  // namespace world
