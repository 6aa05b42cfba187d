/*
 * Compares the car's speed with the camera's requirement, then either stops the game to show a
 * captured photo or fades a short notice in and out while driving goes on. The prize and starter
 * come from the challenge's `eventProperties`, which must describe the camera being passed before
 * `SpeedCamera` runs. A capture lasts until `DisableCapturedSpeed` restarts time and reopens the
 * HUD; the continue button and the rewarded video both get there through their ad callbacks.
 */
#include "world/challenge/speed_camera.h"

#include "core/ad_calls.h"
#include "rewards/gift_ctrl.h"
#include "world/game_play_manager.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/hud/pedals.h"
#include "world/keys.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kSlowestNoticed = 30;  // km/h.
constexpr float kCashPerLevelPoint = 10;
constexpr float kLevelPointsPerCup = 10;
constexpr int kTopLeague = 10;
constexpr Vec3 kPhotoPivot{0, -0.5f, 0.7f};
constexpr float kCapturedScale = 2;
constexpr float kFadeSeconds = 0.2f;
constexpr float kTooSlowSeconds = 1;

}  // namespace

void SpeedCameras::SpeedCamera() {
  currentSpeed = Car().speed;
  // With 120 required, 120 is a capture, 119 brings the notice and 29 brings nothing. The capture
  // is tested first, so a requirement below 30 can still be met.
  if (currentSpeed >= requiredSpeed) {
    Capture();
  } else if (currentSpeed >= kSlowestNoticed) {
    ShowTooSlow();
  }
}

void SpeedCameras::Capture() {
  const ChosenEvent& event = mc.challenge.eventProperties;
  mc.cameras.UseTPSCamera();
  CarCamera().cameraShakeTween->SetEnabled(false);
  Time::SetScale(0);
  mc.challenge.SaveEvent();
  // `Place` reads the starter's level from `Prefs`, so whatever `SaveEvent` stores has to be
  // written first.
  mc.gpm->starters.Place(event.eventType, event.eventNo);
  // A prize of 505 cash and 3 cups gives 50.5 + 30 = 80.5 points; the casts keep the half.
  TheManager.AddLevelPoints(static_cast<float>(event.winCash) / kCashPerLevelPoint +
                            static_cast<float>(event.cupReward) * kLevelPointsPerCup);
  CheckForNextLeague();

  Show(speedCapturedParent);
  TheManager.AlphaTweener(speedCapturedParent);
  speedCamCapturedCashLabel->text = std::to_string(event.winCash);
  // Rounded up here and down in the notice, so the figures never contradict the result: at a
  // multiplier of 1, 119.6 against 120 shows as 119.
  speedCapturedSpeedLabel->text = FormatFixed(std::ceil(currentSpeed * mc.hud.mileMultiplier));
  Flash();
  mc.EnableCarSounds(false);
  Hide(mc.gamePlayParent, mc.giftCtrl);

  // The view turns round to face the car, as the photograph would.
  CarCamera().transform().SetEulerAngles(
      {speedCameraRot.x, ToEuler(speedCameraRot).y - 180, speedCameraRot.z});
  CarCamera().pivot->SetLocalPosition(kPhotoPivot);
  mc.controls.ResetCarInputs();
  Prefs::AddInt(saved::kTotalWin);
  Destroy(event.trigger);
}

void SpeedCameras::ShowTooSlow() {
  Show(tooSlowParent);
  tooSlowRequiredSpeedLabel->text =
      std::to_string(RoundToInt(requiredSpeed * mc.hud.mileMultiplier));
  tooSlowCapturedSpeedLabel->text = FormatFixed(std::floor(currentSpeed * mc.hud.mileMultiplier));
  Flash();
  const Ref<CanvasGroup> panel = tooSlowParent->Get<CanvasGroup>();
  const Ref<CanvasGroup> captured = tooSlowCapturedPivot->Get<CanvasGroup>();
  SetZoom(*tooSlowCapturedPivot, *captured, kCapturedScale, 0);
  // A fade left from an earlier notice would otherwise hide the panel while the new one is
  // showing.
  Tweens::Kill(panel);
  // In for 0.2 s, held for 1 s and out for 0.2 s, so the panel is gone after about 1.4 s.
  UiTweens::Fade(*panel, 1, kFadeSeconds).OnComplete([this, panel, captured] {
    ZoomIn(*tooSlowCapturedPivot, *captured, kCapturedScale, kFadeSeconds);
    UiTweens::Fade(*panel, 0, kFadeSeconds).SetDelay(kTooSlowSeconds).OnComplete([this] {
      DisableTooSlow();
    });
  });
}

void SpeedCameras::Flash() {
  if (!speedCapturedClip) {
    speedCapturedClip = Resources::Load<AudioClip>("Audios/SpeedCaptured");
  }
  mc.effectAudioSource->PlayOneShot(speedCapturedClip);
  Show(flash);
  TheManager.AlphaTweener(flash);
}

void SpeedCameras::ContinueCapturedSpeed() {
  ShowInterstial(PositionAds::gameplay_speed_cam, [this] { DisableCapturedSpeed(); });
}

void SpeedCameras::ClaimAdsCapturedSpeed() {
  // The prize is copied now, since `eventProperties` may describe another challenge by the time
  // the video ends.
  ShowRewardVideo(AdsRwPos::speed_cam, [this, prize = mc.challenge.eventProperties.winCash] {
    // Paying also hides the panel, so a late or repeated callback adds nothing.
    if (!IsShown(speedCapturedParent)) {
      return;
    }
    TheManager.cash += prize;
    TheManager.SaveMoney();
    DisableCapturedSpeed();
  });
}

void SpeedCameras::DisableCapturedSpeed() {
  Time::SetScale(1);
  Hide(speedCapturedParent);
  mc.gamePlayParent->Open(kHudReturnDelay);
  mc.EnableCarSounds(true);
  CarCamera().pivot->SetLocalPosition({});
  if (NOSButton::pressed) {
    CarCamera().TPSMinimumFOV = MenuController::defMinFOV;
  }
  CarCamera().TPSMaximumFOV = MenuController::defMaxFOV;
  // `Capture` switched to the TPS camera, which stays for any mode other than these two.
  if (mc.cameras.currentCameraMode == "Inside") {
    mc.cameras.UseInsideCamera();
  } else if (mc.cameras.currentCameraMode == "Hood") {
    mc.cameras.UseHoodCamera();
  }
}

void SpeedCameras::CheckForNextLeague() {
  const int stored = Prefs::GetInt(keys::kCurrentEventLevel);
  // Once 10 is stored, it is never replaced. Below that, any difference counts: with 3 stored and
  // an index of 4, 4 is stored and becomes `eventLevel`.
  if (stored != kTopLeague && TheManager.LeagueIndex() != stored) {
    Prefs::SetInt(keys::kCurrentEventLevel, TheManager.LeagueIndex());
    NextLeague();
  }
}

void SpeedCameras::NextLeague() {
  eventLevel = TheManager.LeagueIndex();
  ClampEventLevel();
}

void SpeedCameras::ClampEventLevel() {
  // League 0 gives 1 here, while `eventLevel` keeps the 0.
  eventLevelNoZero = std::clamp(eventLevel, 1, kTopLeague);
}

}  // namespace world
