// The life of a challenge: its start, its win or loss, and its cancelling.
#pragma once

#include "world/challenge/event_properties.h"
#include "world/prelude.h"

namespace world {

class Challenge : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<Text> currentDashboardTitleLabel;
  Ref<GameObject> eventLoadingParent;  ///< Shown for a drift against the clock.

  ChosenEvent eventProperties;  ///< On offer, running, or just finished.
  bool isEvent = false;         ///< From the start until the win or the leave.
  bool isCancelEvent = false;   ///< The car was just set down, and starters offer nothing.
  bool eventFinished = false;   ///< A drift against the clock has been won.
  bool zeroLose = false;        ///< The start takes no fee.
  bool fromRetry = false;
  /// The course is laid, and the run has been neither won, lost nor given up. A run ends once.
  bool undecided = false;
  int cashBeforEvent = 0;  ///< Right after the fee.
  TaskHandle eventCo;

  /// An offer, a challenge, its results or a capture are using `eventProperties`.
  bool Busy() const;
  bool Is(std::string_view eventType) const { return eventProperties.eventType == eventType; }

  void StartEvent();
  /// Books a win: the prize, and the starter's next level.
  void SaveEvent();
  void FinishedEvent();
  void FailedEvent();
  /// Clears the challenge away and goes back to free roam.
  void CancelEvent();
  /// What the free roam after any challenge needs, with the course gone.
  void ResumeFreeRoam();
  /// Sets the car down beside the starter, in the starter's region.
  void ReturnToStarter();

  /// Both switch on the region of that course.
  void CheckMapEnterEvent(const std::string& eventtype, const std::string& no);
  void CheckMapExitEvent(const std::string& eventtype, const std::string& no);
  void CheckFirstChallangesCompleted() {}

 private:
  void Begin();
  void StartCourse();
  void RestoreWorld();
  Routine ResetIsCancelEvent();
};

}  // namespace world
