/*
 * Freezes the drive behind the pause panel and thaws it again. Both directions do their work in
 * the callback of an interstitial, and `paused` changes only there, so each call first checks that
 * there is something to do. The settings, statistics, cameras and HUD are reached through the menu
 * controller.
 */
#include "world/pause/pause.h"

#include "core/ad_calls.h"
#include "platform/outdoors/sky.h"
#include "world/game_play_manager.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"
#include "world/pause/pause_parent_ctrl.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kPauseBlur = 5;

}  // namespace

void Pause::PauseGame() {
  if (paused) {
    return;
  }
  ShowInterstial(PositionAds::gameplay_settings, [this] {
    Time::SetScale(0);
    TheManager.theGameHour = mc.gpm->dayNight.todSky->hour;
    Car().SetEnabled(false);
    Show(mc.hud.topBarParent);
    paused = true;
    mc.EnableCarSounds(false);
    Hide(mc.gamePlayParent);
    mc.statistics.SaveCurrentValues();
    pauseParent->Open();
    mc.hud.UpdateTopBar();
    // The saved values may have changed since the last pause, for instance through the mute
    // button.
    mc.settings.UpdateSliders();
    mc.cameras.constantBlurEffect->blurSize = kPauseBlur;
    mc.cameras.constantBlurEffect->SetEnabled(true);
    TheManager.mainGamePlayCam->SetEnabled(false);
  });
}

void Pause::PlayGame() {
  if (!paused) {
    return;
  }
  ShowInterstial(PositionAds::gameplay_settings, [this] {
    Car().SetEnabled(true);
    freezeFrameCo.Stop();
    Hide(mc.hud.topBarParent);
    Time::SetScale(1);
    pauseParent->Close();
    mc.gamePlayParent->Open(kHudReturnDelay);
    mc.EnableCarSounds(true);
    mc.controls.ResetCarInputs();
    mc.statistics.UpdateDriveKM();
    // A view distance chosen on the pause screen takes effect here, as its setter only stores it.
    mc.cameras.SetCamDistanceDriving();
    mc.cameras.DisableBlur();
    paused = false;
    Show(TheManager.carObject);
    mc.cameras.UseTPSCamera();
  });
}

// Works without an interstitial and leaves `paused` as it was.
void Pause::CloseMarketAsk() {
  mc.EnableCarSounds(true);
  Time::SetScale(1);
  mc.controls.ResetCarInputs();
  mc.controls.SetActiveAllButtons(true);
  mc.cameras.DisableBlur();
}

// Exactly one set is shown. Outside a challenge the series makes no difference.
void Pause::ShowVariant(bool inChallenge) {
  SetShown(pauseFreeroamParent, !inChallenge);
  SetShown(pauseChallangeParent, inChallenge && !InSeries());
  SetShown(pauseDriveModeParent, inChallenge && InSeries());
}

}  // namespace world
