/*
 * Times the departure from the garage and runs the carousel that picks a drive mode. `DriveButton`
 * goes through an ad, stores the car and calls `Depart`; `DriveFirstTime` calls `Depart` directly.
 * `Depart` starts the door, camera and fade, while a separate routine waits, shows the second ad
 * and lets `DriveCo` load the world. In `ScrollModeCtrl` one routine turns the pages; a drag stops
 * it and letting go starts it afresh.
 */
#include "garage/menus/drive_off.h"

#include "core/flow/scene_loader_manager.h"
#include "core/keys.h"
#include "core/records/data_game_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "garage/main_garage_manager.h"

namespace garage {
namespace {

constexpr Vec3 kBehindCar{0, 1.6f, 0.1f};
constexpr float kDoorOpenY = 7;

// Seconds.
constexpr float kDoorDelay = 0.5f;
constexpr float kDoorSeconds = 2;
constexpr float kFadeDelay = 1.5f;
constexpr float kFadeSeconds = 0.5f;
// Outlasts the fade (1.5 + 0.5 = 2) and the door (0.5 + 2 = 2.5), so both are done before the ad
// is requested.
constexpr float kUntilAd = 3;
constexpr float kUntilLoad = 0.3f;
constexpr float kPageRest = 3;
constexpr float kPageTurn = 0.5f;
constexpr float kPageSnap = 0.2f;

}  // namespace

void DriveOff::DriveButton(DriveMode driveMode) {
  // `Depart` sets this menu, so a press during a departure does nothing.
  if (mgm.menus.currentMenu == menu::kDrive) {
    return;
  }
  ShowInterstial(PositionAds::menu_choose_mode, [this, driveMode] {
    mgm.currentCarID = mgm.scp->carID;
    Prefs::SetString(keys::kCurrentCarID, mgm.currentCarID);
    mgm.menus.selectCarParent->Close();
    mgm.menus.performanceDashboardParent->Close();
    // The callback runs when the fade ends, about 2 s in, so the dents are saved behind the
    // covered screen and before the load begins.
    Depart(driveMode).OnComplete([this] {
      Show(fadeClose);
      TheManager.vantor_controller->SaveDataMesh();
    });
  });
}

void DriveOff::DriveFirstTime() {
  Hide(mgm.menus.selectCarParent, mgm.menus.performanceDashboardParent, mgm.showroom.rightArrow,
       mgm.showroom.leftArrow);
  Depart(DriveMode::free).OnComplete([this] { Show(fadeClose); });
}

Tween DriveOff::Depart(DriveMode driveMode) {
  GarageCamera& camera = mgm.camera;
  Hide(mgm.upBarParent, mgm.menus.settingsButton, camera.cameraRotateButton);
  camera.TurnCenter(0);
  camera.MoveCenter(kBehindCar);
  camera.ResetOrbit();
  Tweens::MoveAxis(*doorTrs, 1, kDoorOpenY, kDoorSeconds)
      .SetEase(Ease::kLinear)
      .SetDelay(kDoorDelay);
  mgm.StartRoutine(FreeModeButton(driveMode));
  mgm.menus.currentMenu = menu::kDrive;

  Show(fadeLoading);
  // Without this the fade would start from whatever alpha the group last had.
  fadeLoading->alpha = 0;
  return UiTweens::Fade(*fadeLoading, 1, kFadeSeconds).SetDelay(kFadeDelay);
}

Routine DriveOff::FreeModeButton(DriveMode driveMode) {
  co_await WaitSeconds(kUntilAd);
  ShowInterstial(PositionAds::menu_Play, [this, driveMode] {
    TheManager.trafficMode = false;
    mgm.StartRoutine(DriveCo(driveMode));
  });
}

Routine DriveOff::DriveCo(DriveMode driveMode) {
  TheManager.driveMode = driveMode;
  co_await WaitSeconds(kUntilLoad);
  SceneLoaderManager::LoadThrough(kWorldScene);
  DataGameManager::Instance->dataDailyQuest->SaveData();
}

void DriveOff::ExitGameButton() {
  ShowInterstial(PositionAds::menu_button, [this] {
    FadeIn(exitGameConfirmation);
    TheManager.ScaleTweener(exitGamePivot);
  });
}

void ScrollModeCtrl::OnEnable() {
  // The pages stay where they were: the next turn goes to page 1 whichever is in view.
  point = 0;
  co = StartRoutine(Advance());
}

void ScrollModeCtrl::Choose(DriveMode mode, const char* line) {
  mgm->driveOff.DriveButton(mode);
  Log::Info(line);
}

Routine ScrollModeCtrl::Advance() {
  while (true) {
    co_await WaitSeconds(kPageRest);
    point = (point + 1) % kPages;
    SlideTo(point, kPageTurn);
    // Waits out the slide, so that the rest is counted from its end: a page turns every 3.5 s.
    co_await WaitSeconds(kPageTurn);
  }
}

void ScrollModeCtrl::StartMove() {
  isTouch = true;
  // The routine and the running slide both have to stop, or they would pull the content against
  // the finger.
  co.Stop();
  slide_.Kill();
}

void ScrollModeCtrl::EndMove() {
  isTouch = false;
  const float distance = contentRect->AnchoredPosition().x - originRect->AnchoredPosition().x;
  int page = 1;
  // Half a page is 210 units: an offset of 250 picks page 0, -250 picks page 2, and 100 falls back
  // to page 1.
  if (std::abs(distance) > kPageWidth / 2) {
    page = distance > 0 ? 0 : 2;
  }
  SlideTo(page, kPageSnap);
  // Stopped again before the restart, so that an end without a matching start can't leave two
  // routines turning pages.
  co.Stop();
  co = StartRoutine(Advance());
}

void ScrollModeCtrl::SlideTo(int page, float seconds) {
  slide_.Kill();
  // Page 1 lies at the anchor's zero: page 0 gives 420, page 1 gives 0 and page 2 gives -420.
  slide_ = UiTweens::AnchorX(*contentRect, kPageWidth * static_cast<float>(1 - page), seconds)
               .SetEase(Ease::kOutCubic)
               .OnComplete([this, page] {
                 // After a drag, this is where `point` takes the new page, so the next automatic
                 // turn continues from it.
                 point = page;
                 ChangeBar(page);
               });
}

void ScrollModeCtrl::ChangeBar(int page) {
  for (int bar = 0; bar < std::ssize(barImage); ++bar) {
    barImage[bar]->sprite = bar == page ? white : gray;
  }
}

}  // namespace garage
