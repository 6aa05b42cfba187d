/*
 * Sells help during a challenge for diamonds. `Offer` prices and shows a button, and a press then
 * goes through `Pay`, which takes the diamond and saves the balance before the help is given.
 * Extra time goes into the running timer, a skipped checkpoint goes through `mc.progress`, and a
 * double drift is a timed routine that raises the drift multiplier.
 */
#include "world/challenge/boosts.h"

#include <fmt/format.h>

#include "world/challenge/course_parts.h"
#include "world/menu_controller.h"
#include "world/small/widget_helpers.h"

namespace world {
namespace {

constexpr int kSecondsPerLeague = 5;
constexpr float kDoubleDriftSecondsPerDiamond = 10;
constexpr float kNoticeScale = 2;
constexpr float kNoticeFadeSeconds = 0.2f;
constexpr float kNoticeSeconds = 1;

}  // namespace

int Boosts::ExtraSeconds() const {
  // Grows with the event level: level 3 gives 5 * 3 = 15 seconds.
  return kSecondsPerLeague * mc.speedCameras.eventLevelNoZero;
}

void Boosts::Offer(Ref<GameObject> button) {
  for (const Ref<Text>& label : diamondPriceLabels) {
    label->text = std::to_string(eventBoostDiamond());
  }
  Show(button);
}

void Boosts::PutAway() {
  // Stopped first, since the routine would otherwise show the button again after its wait. A
  // stopped routine does not reach its own `EndDoubleDrift`, hence the call here.
  doubleDriftCo.Stop();
  EndDoubleDrift();
  Hide(extraTimeTrialButton, extraTimeSmashButton, nextCheckpointParkourButton, doubleDriftButton);
}

bool Boosts::Pay() {
  if (TheManager.diamond < eventBoostDiamond() || !mc.challenge.undecided) {
    return false;
  }
  TheManager.diamond -= eventBoostDiamond();
  TheManager.SaveMoney();
  return true;
}

bool Boosts::BuyTime() {
  // The timer is tested before `Pay`, so no diamond goes when there is no clock to add to.
  if (!IsShown(mc.progress.timerObject) || !Pay()) {
    return false;
  }
  mc.progress.timerClass->time += static_cast<float>(ExtraSeconds());
  extraTimeLabel->text = fmt::format("EXTRA TIME:  +{} SECONDS!", ExtraSeconds());
  Show(extraTimeParent);
  return true;
}

void Boosts::ExtraTime() {
  if (!BuyTime()) {
    return;
  }
  CanvasGroup& group = *extraTimePivot->Get<CanvasGroup>();
  ZoomIn(*extraTimePivot, group, kNoticeScale, kNoticeFadeSeconds);
  UiTweens::Fade(group, 0, kNoticeFadeSeconds)
      .SetDelay(kNoticeSeconds)
      .Replacing("fade")
      .OnComplete([this] { DisableExtraTimeParent(); });
}

void Boosts::ExtraTimeSmash() {
  if (BuyTime()) {
    TheManager.AlphaTweener(extraTimePivot->gameObject());
    TheManager.PositionTweener(extraTimePivot->gameObject());
  }
}

void Boosts::NextParkourCheckpoint() {
  if (!Pay()) {
    return;
  }
  // Makes the skipped checkpoint the last one passed, which is where `ReturnParkour` then sets the
  // car down; the order matters.
  mc.progress.MoveCheckpointCollider();
  // A win has set the car down at its starter, and the course is about to go.
  if (mc.challenge.undecided) {
    mc.progress.ReturnParkour();
  }
  extraTimeLabel->text = "MOVED TO THE NEXT CHECKPOINT!";
}

void Boosts::DoubleDrift() {
  // A press during a double drift stops at the first test and costs nothing.
  if (!doubleDriftCo.Running() && Pay()) {
    doubleDriftCo = mc.StartRoutine(DoubleDriftPoints());
  }
}

Routine Boosts::DoubleDriftPoints() {
  const float seconds = kDoubleDriftSecondsPerDiamond * static_cast<float>(eventBoostDiamond());
  doubleDriftSlider->slider->SetFillAmount(1);
  doubleDriftSlider->time = seconds;
  mc.scoring.driftMultiplier = 2;
  Hide(doubleDriftButton);
  Show(doubleDriftParent);
  co_await WaitSeconds(seconds);
  Show(doubleDriftButton);
  EndDoubleDrift();
}

void Boosts::EndDoubleDrift() {
  Hide(doubleDriftParent);
  mc.scoring.driftMultiplier = 1;
}

}  // namespace world
