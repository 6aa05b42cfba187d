// The back button's steps out of the customisation screens. Each drops whatever was previewed.
#include "garage/main_garage_manager.h"

namespace garage {
namespace {

constexpr float kReturnSeconds = 2;

}  // namespace

void Customization::HideScreens() {
  const Styling& styling = mgm.styling;
  Hide(styling.plainVinyls.list, styling.colorfulVinyls.list, styling.camouflageVinyls.list,
       mgm.wheels.scrollRimsCtrl, customizationPanel);
  Show(normalCustomizationParent);
  // The exchange empties the selector's list before its dots are destroyed, so no reference to a
  // destroyed dot stays behind and a second call finds nothing to do.
  for (const Ref<GameObject>& dot : std::exchange(mgm.selector.selectorDots, {})) {
    Destroy(dot);
  }
}

void Customization::StepBack() {
  // A reference, so the assignments below change the menu's own state.
  std::string& state = mgm.menus.currentCustomizationMenu;
  Paint& paint = mgm.paint;
  Styling& styling = mgm.styling;
  const struct {
    const char* menu;
    const char* screen;
    const ButtonMenu& buttons;
  } families[] = {{submenu::kPaintMain, submenu::kPaint, paint.paintButtons},
                  {submenu::kVinylsMain, submenu::kVinyls, styling.vinylButtons},
                  {submenu::kMetalMain, submenu::kMetal, paint.metalButtons}};

  // No screen shares a panel with the menu above it, so all of them can go at any step.
  Hide(installedSprite, installButton, customizationCostParent, colorSetterParent,
       paint.softnessPercentage, paint.metalSelectorParent, styling.tintSlider,
       mgm.selector.selectorDotsParent, mgm.wheels.tuningStanceParent);
  // From here until the next Offer there is nothing for ApplyChanges to save.
  save_ = nullptr;

  // A screen goes up one level, as from kPaint to kPaintMain, and a family's menu closes its
  // buttons and falls through to the main menu below.
  for (const auto& family : families) {
    if (state == family.screen) {
      family.buttons.Open();
      state = family.menu;
      TheManager.SetPartColors();
      ReturnCamera();
      // Without this return the next test would match the state just set and close the buttons
      // just opened.
      return;
    }
    if (state == family.menu) {
      family.buttons.Close();
    }
  }
  // These screens hang directly under the main menu. Each drops its own preview, then goes on to
  // reopen the main buttons.
  if (state == submenu::kLeds) {
    styling.RestoreLeds();
    ReturnCamera();
  } else if (state == submenu::kWindowTint) {
    TheManager.SetPartColors();
    ReturnCamera();
  } else if (state == submenu::kRims) {
    mgm.wheels.RestoreWheels();
    ReturnCameraFromWheels();
  } else if (state == submenu::kTuningStance) {
    mgm.wheels.RestoreStance();
    ReturnCameraFromWheels();
  }
  visualMainButton.Open();
  state = submenu::kMain;
}

void Customization::ReturnCamera() {
  GarageCamera& camera = mgm.camera;
  // The target is local to the camera's parent: sideways and height offsets return to 0 and only
  // the starting distance remains.
  Tweens::MoveToLocal(*camera.myCamera, {0, 0, camera.cameraStartZ}, kReturnSeconds)
      .SetEase(Ease::kOutCubic);
  camera.RaiseCenter(GarageCamera::kWorkshopHeight, Ease::kOutCubic);
}

void Customization::ReturnCameraFromWheels() {
  mgm.camera.RaiseCenter(GarageCamera::kWorkshopHeight);
  mgm.camera.ViewWholeCar();
}

}  // namespace garage
