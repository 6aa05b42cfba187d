/*
 * Measures jumps and drifts and turns their metres into labels, records, nitro and cash.
 * `UpdateStunts` writes the running distance to `scoreToShow`, which both kinds share, so
 * `jumpActivated` and `driftActivated` keep one from starting during the other. `ShowScore` picks
 * the praise and starts the bonus, whose amount `UpdateCashBonus` keeps current. The two finishing
 * methods book the metres and end in `CloseScore`, whose zero lets `UpdatePopUp` close the pop-up.
 */
#include "world/scoring/scoring.h"

#include "core/records/data_game_manager.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/triggers/car_collision.h"

namespace world {

/// The labels of one kind of stunt, by its metres.
struct Praise {
  struct Tier {
    float above;
    const char* label;
    Color color;
  };

  float plainBelow;
  const char* plainLabel;
  std::vector<Tier> tiers;  ///< Passing the first starts the cash bonus.
};

namespace {

const Praise kJumpPraise{10,
                         "JUMP",
                         {{10, "GOOD JUMP!", kYellow},
                          {20, "AWESOME JUMP!", kGreen},
                          {50, "AMAZING JUMP!", kRed},
                          {100, "INSANE JUMP!", kMagenta},
                          {200, "OUTRAGEOUS JUMP!", kCyan},
                          {500, "YOU ARE FLYING!", kGrey}}};
const Praise kDriftPraise{5,
                          "DRIFT",
                          {{20, "GOOD DRIFT!", kYellow},
                           {50, "AWESOME DRIFT!", kGreen},
                           {100, "AMAZING DRIFT!", kRed},
                           {200, "INSANE DRIFT!", kMagenta},
                           {500, "OUTRAGEOUS DRIFT!", kCyan},
                           {1000, "WOW!!!", kRed}}};

constexpr char kJump[] = "jump";
constexpr char kDrift[] = "drift";

// Metres.
constexpr float kJumpShownAbove = 5;
constexpr float kDriftShownAbove = 3;
// Below both limits for showing, so a score near one of them does not open and close the pop-up by
// turns.
constexpr float kClosedBelow = 2;

constexpr float kCashPerDriftMetre = 2;
constexpr float kCashPerJumpMetre = 10;
constexpr float kNitroPerMetre = 0.5f;
constexpr float kLingerSeconds = 1;
constexpr float kSmallCrashVolume = 0.5f;

}  // namespace

void Scoring::Awake() {
  crashHumanClips = Resources::LoadAll<AudioClip>("Audios/CrashHuman/");
}

void Scoring::Start() {
  bestDriftScore = Prefs::GetFloat(CarKey(car_keys::kBestDrift));
  bestJumpScore = Prefs::GetFloat(CarKey(car_keys::kBestJump));
}

void Scoring::UpdateStunts() {
  UpdateJump();
  UpdateDrift();
}

void Scoring::UpdateJump() {
  const CarCollision& contact = *TheManager.carCollision;
  const bool flying = !contact.grounded && contact.firstTimeGrounded && !contact.touched;
  // `driftActivated` stays set for a second after a drift, so a jump is not measured until it
  // clears.
  if (flying && !mc.recovery.resetingCar && !mc.recovery.restartingCar && !driftActivated) {
    // The straight line from take-off, set anew on each frame, whereas a drift adds up its steps.
    scoreToShow = glm::distance(jumpedPoint, CarPosition());
    JumpedScore();
    jumpActivated = true;
    scoreType = kJump;
    if (scoreToShow > kJumpShownAbove && !IsShown(scorePopupParent)) {
      StartedScore();
    }
  }
  if (jumpActivated && !driftActivated && contact.grounded) {
    FinishedJumpScore();
    jumpActivated = false;
  }
}

void Scoring::UpdateDrift() {
  if (!Car().driftingNow && driftActivated) {
    // Started on each frame of the pause; the first to pass the check there books the drift and
    // clears `driftActivated`, which turns the later ones away.
    mc.StartRoutine(FinalizeDrifting());
  }
  if (!Car().driftingNow || jumpActivated) {
    return;
  }
  // A new drift measures from here, so its first step is zero. One resumed within the lingering
  // second keeps its score and its old point, so the straight line across the pause is added.
  if (!std::exchange(driftActivated, true)) {
    prevDriftPoint = CarPosition();
  }
  scoreToShow += glm::distance(prevDriftPoint, CarPosition()) * driftMultiplier;
  prevDriftPoint = CarPosition();
  if (driftEventMode && mc.wrongWayWatch.wrongWay) {
    scoreToShow = 0;
  } else if (scoreToShow > kDriftShownAbove) {
    // Also while the pop-up of a jump still shows, or this drift would be booked as that jump.
    scoreType = kDrift;
    if (!IsShown(scorePopupParent)) {
      StartedScore();
    }
  }
  DriftingScore();
}

Routine Scoring::FinalizeDrifting() {
  co_await WaitSeconds(kLingerSeconds);
  if (!Car().driftingNow && driftActivated) {
    FinishedScore();
    driftActivated = false;
    SetDriftMode(false);
  }
}

void Scoring::UpdatePopUp() {
  // `LostDrift` also zeroes the score, but its message has to stay up, and it closes the pop-up
  // itself.
  if (!collidedDrifting && scoreToShow < kClosedBelow && IsShown(scorePopupParent)) {
    DisableScorePopup();
  }
}

void Scoring::DisableScorePopup() {
  // `UpdatePopUp` asks on each frame while the score is low; without this check each request would
  // start another timer.
  if (!closingPopUp_.Running()) {
    closingPopUp_ = mc.CallAfter(kLingerSeconds, [this] { scorePopupParent->Close(); });
  }
}

void Scoring::ClosePopUps() {
  scorePopupParent->Close();
  bestScoreParent->Close();
  cashBonusParent->Close();
}

void Scoring::UpdateCashBonus() {
  if (cashBonusActive) {
    // Opened on each frame, because the delayed exit of an earlier bonus may close it while a new
    // one runs.
    cashBonusParent->Open();
    CashBonusArea();
  }
}

void Scoring::JumpedScore() {
  ShowScore(kJumpPraise);
}

void Scoring::DriftingScore() {
  if (collidedDrifting) {
    return;  // "LOST!" stays up.
  }
  Hide(driftMultiplierLabel);
  // Only a drift turns the number white again; a jump leaves it as it was.
  scoreLabel->color = kWhite;
  ShowScore(kDriftPraise);
}

void Scoring::ShowScore(const Praise& praise) {
  scoreLabel->text = FormatGrouped(scoreToShow) + " m";
  // A drift from 5 to 20 m meets neither this limit nor a tier, so it keeps the label it had.
  if (scoreToShow < praise.plainBelow) {
    scoreTypeLabel->text = praise.plainLabel;
    scoreTypeLabel->color = kWhite;
  }
  // The tiers rise and the loop does not stop early, so the last one passed wins: a jump of 60 m
  // passes 10, 20 and 50 and ends as "AMAZING JUMP!".
  for (const Praise::Tier& tier : praise.tiers) {
    if (scoreToShow > tier.above) {
      scoreTypeLabel->text = tier.label;
      scoreTypeLabel->color = tier.color;
    }
  }
  // Entered once per bonus, past 10 m of jump or 20 m of drift, so `bonusStartedScore` stays where
  // the bonus began.
  if (scoreToShow > praise.tiers.front().above && !cashBonusActive) {
    CashBonusAreaEnter();
  }
}

void Scoring::StartedScore() {
  closingPopUp_.Stop();
  scorePopupParent->transform().SetLocalScale(1);
  scorePopupParent->Open();
  if (driftEventMode && mc.wrongWayWatch.wrongWay) {
    DisableScorePopup();
    scoreToShow = 0;
  }
}

void Scoring::FinishedJumpScore() {
  if (cashBonusActive) {
    CashBonusAreaExit();
  }
  mc.statistics.jumpKM += scoreToShow / kMetresPerKilometre;
  DataGameManager::Today().CurrentJump += scoreToShow;
  if (scoreType == kJump) {
    RecordBest(bestJumpScore, car_keys::kBestJump, "BEST JUMP!");
  }
  CloseScore();
}

void Scoring::FinishedScore() {
  // While this is set, nothing is booked and the score is not cleared.
  if (stopScore) {
    return;
  }
  if (cashBonusActive) {
    CashBonusAreaExit();
  }
  // The type turns to drift past 3 m, so a shorter drift after a jump still carries "jump" and is
  // not booked, though it may refill nitro.
  if (scoreType == kDrift) {
    mc.statistics.driftKM += scoreToShow / kMetresPerKilometre;
    DataGameManager::Today().CurrentDrift += scoreToShow;
    if (driftEventMode) {
      mc.progress.currentDriftPoints += scoreToShow;
      mc.progress.SetDriftExtremeDashboard();
    }
    RecordBest(bestDriftScore, car_keys::kBestDrift, "BEST DRIFT!");
  }
  CloseScore();
}

void Scoring::RecordBest(float& best, const char* suffix, const char* title) {
  if (scoreToShow <= best) {
    return;
  }
  best = scoreToShow;
  Prefs::SetFloat(CarKey(suffix), best);
  bestScoreParent->Open();
  bestScoreLabel->text = FormatGrouped(best);
  bestScoreTextLabel->text = title;
  mc.StartRoutine(DisableBestScore());
}

Routine Scoring::DisableBestScore() {
  co_await WaitSeconds(kLingerSeconds);
  bestScoreParent->Close();
}

void Scoring::CloseScore() {
  if (scoreToShow >= 1) {
    ExtraNos();
  }
  scoreToShow = 0;
}

void Scoring::ExtraNos() {
  nosDif = TheManager.maxNosTank - Car().NoS;
  if (nosDif > 0) {
    // 30 m are worth 15 units, but with room for 8 the tank takes 8.
    extraNos = Clamp(scoreToShow * kNitroPerMetre, 0, nosDif);
    Car().NoS += extraNos;
  }
}

void Scoring::CashBonusArea() {
  // A drift pays for the metres since the bonus began, a jump for its whole length: a drift whose
  // bonus runs from 21 to 71 m pays 100, a jump of 30 m pays 300.
  const float cash = scoreType == kDrift ? kCashPerDriftMetre * (scoreToShow - bonusStartedScore)
                                         : kCashPerJumpMetre * scoreToShow;
  // A score that was wiped must not turn its bonus into a fine.
  bonusCashTemp = std::max(RoundToInt(cash), 0);
  bonusCashLabel->text = FormatGrouped(bonusCashTemp);
}

void Scoring::CashBonusAreaEnter() {
  cashBonusActive = true;
  bonusStartedScore = scoreToShow;
}

void Scoring::CashBonusAreaExit() {
  // Cleared here so that `UpdateCashBonus` does not work out the amount again from a score that
  // `CloseScore` has zeroed.
  cashBonusActive = false;
  mc.StartRoutine(ExitCashBonus());
}

Routine Scoring::ExitCashBonus() {
  // Taken now, so that a stunt begun within the wait neither replaces it nor is paid early.
  const int cash = std::exchange(bonusCashTemp, 0);
  co_await WaitSeconds(kLingerSeconds);
  cashBonusParent->Close();
  TheManager.cash += cash;
  TheManager.SaveMoney();
}

bool Scoring::DriftAtStake() const {
  return driftActivated && !collidedDrifting && scoreToShow > kDriftShownAbove;
}

void Scoring::CollidedCar() {
  mc.effectAudioSource->PlayOneShot(smallCrashClip, kSmallCrashVolume);
  scoreTypeLabel->text = "LOST!";
  scoreTypeLabel->color = kRed;
  scoreLabel->color = kRed;
  mc.StartRoutine(LostDrift());
}

Routine Scoring::LostDrift() {
  scoreToShow = 0;
  // For this second `DriftingScore` leaves the labels alone and `UpdatePopUp` does not close them,
  // even if the car drifts on.
  collidedDrifting = true;
  co_await WaitSeconds(kLingerSeconds);
  collidedDrifting = false;
  DisableScorePopup();
}

void Scoring::CrashedCar(float /*intensity*/) {
  if (!crashHumanClips.empty()) {
    mc.effectAudioSource->PlayOneShot(Random().Pick(crashHumanClips));
  }
}

}  // namespace world
