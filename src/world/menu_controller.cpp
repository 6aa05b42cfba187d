/*
 * Brings the parts of the driving menu to life and updates them every frame. The HUD, controls,
 * scoring and statistics are woken from here, so the order of these calls is their order of
 * set-up: Awake loads the car's values and saved choices, then Start ties in the car and clears
 * its inputs. Pausing saves the statistics, and quitting saves the money.
 */
#include "world/menu_controller.h"

#include "rewards/gift_ctrl.h"
#include "rewards/suggest_car_ctrl.h"
#include "world/game_play_manager.h"
#include "world/player.h"
#include "world/small/editors.h"
#include "world/triggers/car_collision.h"

namespace world {
namespace {

constexpr int kCheatCash = 100000;

}  // namespace

void MenuController::Awake() {
  Instance = this;
  TheManager.burnedTires = false;
  tireWear.Awake();
  Show(faderpanel);
  TheManager.GetCurrentCarValues(true);
  // Taken before cameras.Start runs, so these hold the limits from before that set-up.
  defMinFOV = CarCamera().TPSMinimumFOV;
  defMaxFOV = CarCamera().TPSMaximumFOV;

  settings.ApplyVolumes();
  generalClick = Resources::Load<AudioClip>("Audios/GeneralClick");
  // The editor does its work once and is then removed; a car without one is left as it is.
  if (const Ref<MeshShadowEditor> editor = TheManager.carObject->Get<MeshShadowEditor>()) {
    editor->EditRenderers();
    Destroy(editor);
  }
  controls.Awake();
  speedCameras.ClampEventLevel();
  hud.Awake();
  scoring.Awake();
  statistics.Awake();
}

void MenuController::Start() {
  scoring.Start();
  TheManager.mainGamePlayCam->targetTexture = nullptr;
  TheManager.SetBrakeMaterial(TheManager.brakeLightsOnDefaultEmmision);
  TheManager.carCollision->menuController = this;
  vantorController = TheManager.vantor_controller;
  vantorController->handbrakeInput = 0;
  statistics.Start();

  StopCar();
  hud.Start();
  StartRoutine(recovery.KeepCarSamePlace());
  settings.ApplySensitivities();
  cameras.Start();
  // hud.Awake has already set this factor from the saved unit.
  vantorController->mileMultiplier = TheManager.mileMultiplier;
  // Follows StopCar and the other set-up, so that the handbrake ends at 0 and the boost at 1.
  controls.ResetCarInputs();

  if (!Prefs::HasKey(keys::kGift)) {
    Prefs::SetInt(keys::kGift, 1);
  }
  // A saved 0 or less still counts as 1.
  giftCtrl->numOfGift = std::max(Prefs::GetInt(keys::kGift), 1);
  ShowGiftBox();
}

void MenuController::Update() {
  hud.UpdateReadouts();
  scoring.UpdateStunts();
  hud.UpdateNitroBars();
  scoring.UpdatePopUp();
  wrongWayWatch.Update();
  scoring.UpdateCashBonus();
  hud.UpdateGauges();
}

void MenuController::OnApplicationPause(bool paused) {
  // A paused app may never come back, and quitting pauses first.
  if (paused) {
    statistics.SaveCurrentValues();
  }
}

void MenuController::OnApplicationQuit() {
  // Saves only the money, because the pause that comes before has saved the statistics.
  TheManager.SaveMoney();
}

void MenuController::EnableCarSounds(bool enabledSources) {
  TheManager.EnableCarSounds(enabledSources);
}

void MenuController::DestroyFader() {
  Destroy(faderstart);
  Hide(faderpanel);
}

void MenuController::DisableEffects() {
  Hide(rewardedOffers.doubleScoreEffect, tireWear.repairedEffect, tireWear.tireCollectedEffect);
}

// Decides afresh each time StartAnim brings the driving screen back, since closing that screen
// hides the box.
void MenuController::ShowGiftBox() {
  if (giftCtrl->HasGiftsLeft()) {
    giftCtrl->OpenGift();
  } else {
    Hide(giftCtrl);
  }
}

void MenuController::CallSuggestCar() {
  if (!gpm->preview.CheckSuggestCar()) {
    suggestCarCtrl->Withdraw();
    return;
  }
  // A repeated call leaves an offer that is already up alone, but still sets the flag below.
  if (!IsShown(suggestCarCtrl)) {
    suggestCarCtrl->Open();
  }
  gpm->preview.isFirstSuggest = true;
}

void MenuController::Cheat() {
  TheManager.cash += kCheatCash;
  TheManager.SaveMoney();
}

}  // namespace world
