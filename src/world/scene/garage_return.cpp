/*
 * Takes the player from the drive to the garage. The phone prompt slows time while it asks; a
 * refusal restores it, and a yes goes on to save the drive, cover the screen and load the garage
 * after an interstitial. Both ways of leaving pass through `HandOver`, which leaves in
 * `TheManager` what the next scene needs.
 */
#include "world/scene/garage_return.h"

#include "core/ad_calls.h"
#include "core/car/stock_car_properties.h"
#include "core/flow/scene_loader_manager.h"
#include "core/records/data_game_manager.h"
#include "world/menu_controller.h"
#include "world/pause/pause_parent_ctrl.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kPromptTimeScale = 0.2f;
constexpr float kPhoneAwayX = 1000;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void GarageReturn::BackGara() {
  Time::SetScale(kPromptTimeScale);
  Show(phoneBackGara);
  // Placed off to the side first, so that the slide starts there wherever the phone was left.
  phoneBackGara->SetAnchoredPosition({kPhoneAwayX, 0});
  SlidePhone(0);
}

void GarageReturn::NoBackGara() {
  SlidePhone(kPhoneAwayX).OnComplete([this] {
    // Time stays slow until the phone has slid away.
    Time::SetScale(1);
    Hide(phoneBackGara);
  });
}

Tween GarageReturn::SlidePhone(float x) {
  return UiTweens::AnchorX(*phoneBackGara, x, kSlideSeconds)
      .SetEase(Ease::kInOutBack)
      .Real()
      .Replacing("slide");
}

void GarageReturn::YesBackGara() {
  Hide(phoneBackGara);
  GoBackGaraNoPhone();
}

void GarageReturn::GoBackGaraNoPhone() {
  GoBackGaraWithCheckPoint(OpenGaraWith::showCarRw, false);
}

void GarageReturn::GoBackGaraWithCheckPoint(OpenGaraWith openGaraWith, bool isCheckPoint) {
  mc.statistics.SaveCurrentValues();
  DataGameManager::Instance->dataDailyQuest->SaveData();
  mc.loadEventCtrl->Open();
  ShowInterstial(PositionAds::gameplay_settings, [] {
    // The car's mesh has to be saved while its scene is still loaded.
    Car().SaveDataMesh();
    Time::SetScale(1);
    SceneLoaderManager::LoadThrough("MainGarage");
  });
  HandOver(openGaraWith, isCheckPoint);
}

void GarageReturn::GoBackGara() {
  mc.loadEventCtrl->Open();
  if (IsShown(mc.pause.pauseParent)) {
    mc.pause.pauseParent->Close();
  }
  HandOver(OpenGaraWith::nothing, true);
}

void GarageReturn::HandOver(OpenGaraWith openGaraWith, bool isCheckPoint) {
  TheManager.openGaraWith = openGaraWith;
  // A car at height 2 is handed over at height 5. Without a checkpoint the position is zero and
  // the last rotation is left as it was.
  TheManager.carLastpos = isCheckPoint ? CarPosition() + kDropHeight : Vec3();
  if (isCheckPoint) {
    TheManager.carLastrot = Car().transform().LocalEulerAngles();
  }
  TheManager.lastCar = mc.regions.Current();
  TheManager.scp->SaveGasCar();
  // The garage reads the wallet from the save, so a fee or a refuel not yet saved would be undone.
  TheManager.SaveMoney();
}

}  // namespace world
