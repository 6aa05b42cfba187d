/*
 * Runs the garage's map page. `Open` swaps the car menu for the maps, `Step` scrolls to a
 * neighbouring map after an ad, and `BackCars` returns behind a fade. Whether each arrow can be
 * pressed follows from `currentMapArrayNo`.
 */
#include "garage/menus/map_selector.h"

#include "core/flow/scene_loader_manager.h"
#include "core/keys.h"
#include "core/records/data_car_manager.h"
#include "garage/main_garage_manager.h"
#include "platform/render/camera.h"

namespace garage {
namespace {

// Seconds.
constexpr float kCenteringSeconds = 0.1f;
constexpr float kLeaveSeconds = 0.35f;

}  // namespace

void MapSelector::Open() {
  // The world is entered in the saved current car, which must be the one that the player sees,
  // unless that one is not the player's.
  if (OwnsCar(mgm.scp->carID)) {
    Prefs::SetString(keys::kCurrentCarID, mgm.scp->carID);
  }
  mgm.menus.ChangeTitle("MAPS");
  Show(mapsMenuParent);
  Hide(nextFade, mgm.menus.carsMenuParent);
  SetActiveMapArrows();
}

void MapSelector::Step(int direction) {
  ShowInterstial(PositionAds::menu_arrowsController, [this, direction] {
    // Worked out inside the callback, so it uses the index as it is after the ad. A step that
    // `Lists` refuses scrolls nothing, but the arrows are still refreshed.
    if (const int next = currentMapArrayNo + direction; Lists(next)) {
      mapScroll->CenterOn(mapParents[next]->transform());
    }
    SetActiveMapArrows();
  });
}

void MapSelector::SetActiveMapArrows() {
  rightMapArrow->interactable = Lists(currentMapArrayNo + 1);
  leftMapArrow->interactable = Lists(currentMapArrayNo - 1);
}

Routine MapSelector::UiCenterMap() {
  co_await NextFrame();
  mapScroll->CenterOn(mapParents.at(currentMapArrayNo)->transform());
  // Counts real time, so a changed time scale doesn't delay the return of inertia.
  co_await WaitRealSeconds(kCenteringSeconds);
  mapScroll->inertia = true;
}

void MapSelector::BackToCarsButton() {
  mgm.StartRoutine(BackCars());
}

Routine MapSelector::BackCars() {
  FadeIn(nextFade);
  // Keeps the player from stepping through maps during the 0.35 s fade; `SetActiveMapArrows`
  // restores the arrows afterwards, ready for the next visit.
  leftMapArrow->interactable = false;
  rightMapArrow->interactable = false;
  mgm.menus.ChangeTitle(Menus::kShowroomTitle);
  mgm.menus.currentMenu = menu::kGarage;
  co_await WaitSeconds(kLeaveSeconds);
  SetActiveMapArrows();
  Show(mgm.menus.carsMenuParent, mgm.lineUp.carPosition);
  Hide(mapsMenuParent);
  mgm.showroom.SetActiveArrows();
  mgm.camera.mainCamera->SetEnabled(true);
}

void MapSelector::OpenMapsButton() {
  SceneLoaderManager::LoadThrough(DriveOff::kWorldScene);
}

}  // namespace garage
