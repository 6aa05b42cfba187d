/*
 * Carries an offer from its slide in to one of its ends: accepted by button, accepted by the
 * countdown, rejected, or closed as a bet panel. `open_` covers the whole offer, while
 * `coroutineStarting` is set only when the slide has finished and the countdown begins. Both must
 * be clear before another offer opens.
 */
#include "world/challenge/offer.h"

#include "ads/analytics/firebase_ctrl.h"
#include "core/ad_calls.h"
#include "platform/tween/animator.h"
#include "world/guide/ui_boss_mess.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kAwayX = 1000;
constexpr float kRejectSeconds = 0.2f;
constexpr float kCountdownSeconds = 3;
constexpr float kOfferTimeScale = 0.3f;

struct Heading {
  const char* eventType;
  const char* title;
  // A pointer to a member, so that the constant table can name a sprite that belongs to the Offer
  // object; it is resolved through `this` when the heading is applied.
  Sprite Offer::*picture;  ///< None leaves the last one.
};

constexpr Heading kHeadings[] = {
    {kTimeTrial, "TIME TRIAL", &Offer::eventTimer}, {kStreetShow, "STREET-X", nullptr},
    {kParkour, "PARKOUR", &Offer::eventParkua},     {kDriftExtreme, "DRIFT-X", &Offer::eventDriff},
    {kParking, "PARKING", &Offer::eventDriff},
};

}  // namespace

void Offer::ActivateEventTriggerParent() {
  if (coroutineStarting || open_) {
    return;
  }
  open_ = true;
  Show(eventTriggerParent);
  timeDelayAutoAccept = kCountdownSeconds;
  ShowCountdown();
  const EventValues& event = mc.challenge.eventProperties;
  acceptWinCashLabel->text = FormatGrouped(event.winCash);
  for (const Heading& heading : kHeadings) {
    if (event.eventType == heading.eventType) {
      eventTitleLabel->text = heading.title;
      eventImage->sprite = heading.picture ? this->*heading.picture : eventImage->sprite;
    }
  }
  // The countdown and the slow motion wait for the slide to finish, so an offer ended while
  // sliding in never slows the game.
  Slide(0, kSlideSeconds).SetEase(Ease::kInOutBack).OnComplete([this] {
    eventPopUpAnim->Play("Open");
    isAutoAccept = true;
    coroutineStarting = mc.StartRoutine(AutoAccept());
    Time::SetScale(kOfferTimeScale);
  });
}

Routine Offer::AutoAccept() {
  co_await WaitRealSeconds(1);
  // The text reads 3, 2, 1 and 0 for a second each, so the challenge starts about 4 seconds after
  // the slide. The waits are in real time because the offer slows the game to 0.3.
  while (timeDelayAutoAccept > 0) {
    timeDelayAutoAccept -= 1;
    ShowCountdown();
    co_await WaitRealSeconds(1);
  }
  // A challenge does not begin under a screen that has stopped the game.
  while (Time::Scale() == 0) {
    co_await NextFrame();
  }
  ads::FirebaseCtrl::Instance->LogEventAutoMission();
  mc.challenge.StartEvent();
}

void Offer::ShowCountdown() {
  autoAcceptText->text = "AUTOMATICALLY ACCEPT QUEST IN " +
                         std::to_string(static_cast<int>(timeDelayAutoAccept)) + " SECONDS";
}

void Offer::ButtonStartEvent() {
  if (open_) {
    ads::FirebaseCtrl::Instance->LogEventAcceptMission();
    mc.challenge.StartEvent();
  }
}

void Offer::CancelEventTrigger() {
  if (!open_) {
    return;
  }
  ShowInterstial(PositionAds::gameplay_event_archievement, [this] {
    Time::SetScale(1);
    End(kRejectSeconds).SetEase(Ease::kInOutBack);
    // Emptied here because End only stops the task, and ActivateEventTriggerParent refuses an
    // offer while the handle is set.
    coroutineStarting = {};
    Hide(mc.hud.topBarParent);
    mc.challenge.zeroLose = false;
    ads::FirebaseCtrl::Instance->LogEventRejectMission();
    UIBossMess::Instance->SetTime();
  });
}

void Offer::DisableAcceptBetParent() {
  Car().SetEnabled(true);
  mc.cameras.DisableBlur();
  End();
  coroutineStarting = {};
  Hide(mc.hud.topBarParent);
  Time::SetScale(1);
  mc.gamePlayParent->Open(kHudReturnDelay);
  mc.EnableCarSounds(true);
  mc.controls.ResetCarInputs();
  mc.challenge.zeroLose = false;
  // The exchange clears the flag as it reads it, so one retry is cancelled at most once.
  if (std::exchange(mc.challenge.fromRetry, false)) {
    mc.challenge.CancelEvent();
  }
}

// Clears `open_` first, so that the start and cancel buttons do nothing while the panel slides
// away.
Tween Offer::End(float seconds) {
  open_ = false;
  isAutoAccept = false;
  coroutineStarting.Stop();
  return Slide(kAwayX, seconds);
}

Tween Offer::Slide(float x, float seconds) {
  // Replacing a slide in also drops the countdown that its end would have begun.
  return UiTweens::AnchorX(*eventTriggerParent, x, seconds).Replacing("slide");
}

}  // namespace world
