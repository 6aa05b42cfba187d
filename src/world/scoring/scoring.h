// Scores jumps and drifts in metres, praises them, and pays for the long ones.
#pragma once

#include "world/prelude.h"

namespace world {

class AnimPopUpInGameCtrl;
struct Praise;

class Scoring : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<AnimPopUpInGameCtrl> scorePopupParent;
  Ref<Text> scoreLabel;
  Ref<Text> scoreTypeLabel;
  Ref<Text> driftMultiplierLabel;
  Ref<AnimPopUpInGameCtrl> bestScoreParent;
  Ref<Text> bestScoreLabel;
  Ref<Text> bestScoreTextLabel;
  Ref<AnimPopUpInGameCtrl> cashBonusParent;
  Ref<Text> bonusCashLabel;
  AudioClipPtr smallCrashClip;
  std::vector<AudioClipPtr> crashHumanClips;

  float scoreToShow = 0;  ///< Metres of the running jump or drift.
  std::string scoreType;  ///< "jump" or "drift".
  bool jumpActivated = false;
  bool driftActivated = false;
  Vec3 jumpedPoint;  ///< Where all four wheels left the ground.
  Vec3 prevDriftPoint;
  float driftMultiplier = 1;
  bool driftEventMode = false;  ///< A drift challenge is running.
  bool stopScore = false;
  bool collidedDrifting = false;

  bool cashBonusActive = false;
  float bonusStartedScore = 0;
  int bonusCashTemp = 0;  ///< What the running bonus will pay.
  float bestDriftScore = 0;
  float bestJumpScore = 0;
  float extraNos = 0;  ///< The nitro of the last refill.
  float nosDif = 0;    ///< The room there was in the tank.

  void JumpedScore();
  void DriftingScore();
  void StartedScore();
  void FinishedJumpScore();
  /// Ends a drift.
  void FinishedScore();
  /// Closes the score pop-up a second from now, unless that is already on its way.
  void DisableScorePopup();
  void ClosePopUps();

  void CashBonusArea();
  void CashBonusAreaEnter();
  void CashBonusAreaExit();
  /// Refills half a unit of nitro for each metre scored.
  void ExtraNos();

  /// A drift is showing that a collision would lose.
  bool DriftAtStake() const;
  /// The running drift is lost to a collision.
  void CollidedCar();
  /// Plays a crash voice, whatever the intensity.
  void CrashedCar(float intensity);

  void Awake();
  void Start();
  void UpdateStunts();
  void UpdatePopUp();
  void UpdateCashBonus();

 private:
  void UpdateJump();
  void UpdateDrift();
  void ShowScore(const Praise& praise);
  void RecordBest(float& best, const char* suffix, const char* title);
  void CloseScore();
  Routine FinalizeDrifting();
  Routine DisableBestScore();
  Routine ExitCashBonus();
  Routine LostDrift();

  TaskHandle closingPopUp_;
};

}  // namespace world
