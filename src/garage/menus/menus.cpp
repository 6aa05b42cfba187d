/*
 * Moves the garage between its menus by changing `currentMenu` and showing, hiding or animating
 * the panels that belong to each. `OpenVisual` goes in through `LeaveShowroom` and `LeaveVisual`
 * comes out through `ReturnToShowroom`, so the two must stay mirror images. The settings lie over
 * another menu and are tracked apart, in `currentAltMenu`. `BackButton` reads these strings to
 * pick the way back.
 */
#include "garage/menus/menus.h"

#include "core/keys.h"
#include "core/records/data_game_manager.h"
#include "garage/main_garage_manager.h"
#include "rewards/keys.h"
#include "rewards/ui_rate_ctrl.h"

namespace garage {
namespace {

// Seconds.
constexpr float kSelectDelay = 0.5f;
constexpr float kButtonsSeconds = 0.5f;

constexpr float kButtonsAwayY = -300;  ///< Canvas units.
constexpr Vec3 kLookOffset{0, 0.1f, -4.5f};

}  // namespace

void Menus::BackButton() {
  mgm.customization.HideScreens();
  // Freezes the orbit until the next touch, so that its per-frame turning does not work against
  // the camera moves below.
  mgm.camera.cameraRotateAround->reset = true;
  // Closing the settings leaves `currentMenu` alone, so the checks below still run on the menu
  // beneath; "Garage" and "Drive" match none of them.
  if (currentAltMenu == kSettingsMenu) {
    CloseSettings();
  }
  if (currentMenu == menu::kUpgrade) {
    mgm.upgrades.Leave();
  } else if (currentMenu == menu::kVisual && currentCustomizationMenu == submenu::kMain) {
    LeaveVisual();
  } else if (currentMenu == menu::kVisual) {
    mgm.customization.StepBack();
  }
}

void Menus::CloseSettings() {
  mgm.settings.settingsParent->ClosePopUp();
  if (currentMenu == menu::kGarage) {
    // The pop-up needs 0.25 + 0.3 s to go, so after 0.5 s the panels return just as it vanishes.
    mgm.CallAfter(kSelectDelay, [this] { ActiveSelect(); });
    Show(carsMenuParent);
  } else if (currentMenu == menu::kDrive) {
    Show(driveParent);
  }
  currentAltMenu.clear();
  mgm.settings.UpdateKMLabels();
  mgm.showroom.SetActiveAllButtons(true);
}

void Menus::ActiveSelect() {
  performanceDashboardParent->Open();
  Show(selectCarParent, settingsButton);
  selectCarParent->Open();
}

void Menus::LeaveVisual() {
  Hide(mgm.customization.installedSprite, visualParent);
  ReturnToShowroom();
  performanceDashboardParent->Open();
  mgm.camera.ViewWholeCar();
  mgm.camera.ViewShowroom();

  DataGameManager& records = *DataGameManager::Instance;
  // The prompt needs all three: no saved `kRateUs`, a garage opened with `showCarRw`, and
  // `newRate`. Clearing `newRate` first means that coming back here again does not ask twice.
  if (!Prefs::HasKey(rewards::saved::kRateUs) &&
      TheManager.openGaraWith == OpenGaraWith::showCarRw && records.newRate) {
    records.newRate = false;
    AppearUiRateCtrl();
  }
}

void Menus::AppearUiRateCtrl() {
  uiRateCtrl->Appear();
}

void Menus::ChangeTitle(std::string text) {
  mgm.StartRoutine(SetTitleNextFrame(std::move(text)));
}

// Takes the text by value because the routine resumes after its caller has returned; a reference
// could dangle by then.
Routine Menus::SetTitleNextFrame(std::string text) {
  co_await NextFrame();
  mainTitleLabel->text = text;
}

void Menus::LeaveShowroom(std::string next, std::string title) {
  mgm.showroom.SetActiveAllButtons(false);
  ChangeTitle(std::move(title));
  Prefs::SetString(keys::kCurrentCarID, mgm.scp->carID);
  currentMenu = std::move(next);
  selectCarParent->Close();
  Hide(settingsButton);
}

void Menus::ReturnToShowroom() {
  ChangeTitle(kShowroomTitle);
  currentMenu = menu::kGarage;
  Show(selectCarParent, settingsButton);
  selectCarParent->Open();
  mgm.showroom.SetActiveAllButtons(true);
  Log::Info("BackGara");
}

void Menus::OpenVisual() {
  // The whole change of menu sits in the callback, so nothing here moves until `ShowInterstial`
  // runs it.
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    LeaveShowroom(menu::kVisual, "CUSTOMIZE");
    performanceDashboardParent->Close();
    currentCustomizationMenu = submenu::kMain;
    mgm.camera.RaiseCenter(GarageCamera::kWorkshopHeight);
    FadeIn(visualParent);
    mgm.customization.visualMainButton.Open();
    mgm.customization.installTextLabel->text = "PAINT";
  });
}

void Menus::LookButton() {
  currentMenu = menu::kLookCar;
  SetLooking(true);
}

void Menus::CloseLook() {
  currentMenu = menu::kGarage;
  SetLooking(false);
  mgm.camera.ResetOrbit();
}

// Serves both directions. Looking slides the main buttons from 0 to -300 and fades them from 1 to
// 0; closing runs both the other way.
void Menus::SetLooking(bool looking) {
  GarageCamera& camera = mgm.camera;
  SetShown(camera.cameraAroundButton, looking);
  SetShown(lookMenuParent, looking);
  mgm.showroom.SetActiveAllButtons(!looking);

  Tweens::MoveLocalAxis(*mainButtonsPivot, 1, looking ? kButtonsAwayY : 0, kButtonsSeconds)
      .SetEase(Ease::kInOutCubic)
      .Replacing("slide");
  FadeTweener& fade = *mainButtonsParent->Get<FadeTweener>();
  fade.from = looking ? 1 : 0;
  fade.to = 1 - fade.from;
  fade.Restart();
  Tweens::MoveToLocal(*camera.cameraAnimPivot, looking ? kLookOffset : camera.animPivotRest,
                      GarageCamera::kMoveSeconds)
      .SetEase(Ease::kInOutCubic);
}

}  // namespace garage
