// The results of a challenge, and the ways on from them: Continue, Claim, Retry and Leave.
#pragma once

#include "world/prelude.h"

namespace world {

class FinishedParentCtrl;

class Results : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<FinishedParentCtrl> finishedParent;
  // Optional wrappers of the buttons, which are switched with the outcome.
  Ref<GameObject> eventFinishedContinueButton;
  Ref<GameObject> retryEventButton;
  Ref<GameObject> leaveEventbutton;
  Ref<GameObject> eventFailedButtonsParent;
  AudioClipPtr winClip;
  AudioClipPtr loseClip;
  int leagueBonus = 0;

  /// Holds the car and shows a win, or a loss.
  void Open(bool finished);
  /// The results are showing, or the player's choice is still being carried out.
  bool Pending() const { return showing_ || leaving_; }

  void FinishedContinue();
  /// Pays the league bonus once more, for a rewarded ad, and continues.
  void FinishedClaimAds();
  /// These two are also on the pause screen.
  void RetryButton();
  void LeaveButton();

 private:
  Routine FinishedGameCoroutine(bool finished);
  Routine FinishedContinueCo();
  Routine RetryEvent();
  Routine LeaveChallenge();
  bool CanGiveUp() const;
  /// Closes the pause screen or the results, and gives the seconds to wait for that.
  float CloseScreen();
  void Unpause();
  void WelcomeBack();

  bool showing_ = false;
  bool counted_ = false;  ///< A win's lines have been counted up, and its buttons show.
  bool leaving_ = false;
  TaskHandle sequence_;
};

}  // namespace world
