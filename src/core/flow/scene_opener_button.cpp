/*
 * After a pause, saves the dents on the way to the garage, then leaves the rest to the ad's
 * callback: quest record, time scale, loading scene.
 */
#include "core/flow/scene_opener_button.h"

#include "ads/ads_manager.h"
#include "core/flow/scene_loader_manager.h"
#include "core/records/data_game_manager.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"

namespace core {

void SceneOpenerButton::OnClick() {
  StartRoutine(Open());
}

Routine SceneOpenerButton::Open() {
  // Counts real seconds, so the button also works while game time is stopped.
  co_await WaitRealSeconds(1);
  // A scene without the player's car has no dents to save.
  if (sceneName == "MainGarage" && TheManager.vantor_controller) {
    TheManager.vantor_controller->SaveDataMesh();
  }
  ads::AdsManager::instance->ShowInterstial(ads::PositionAds::gameplay_settings, [this] {
    DataGameManager::Instance->dataDailyQuest->SaveData();
    Time::SetScale(1);
    SceneLoaderManager::LoadThrough(sceneName);
  });
}

}  // namespace core
