/*
 * Runs the settings pop-up, and saves and applies the player's choices. A choice is written to
 * `Prefs` and shown by tinting its button; the unit also goes to `TheManager` and the labels, the
 * graphics level to the camera. `Load` brings the saved unit and graphics level back. The pop-up
 * opens and closes through timed routines, each of which cancels the one before.
 */
#include "garage/menus/settings.h"

#include "core/keys.h"
#include "garage/main_garage_manager.h"
#include "platform/render/camera.h"
#include "world/player.h"

namespace garage {
namespace {

using world::PlayerKey;

constexpr int kHighGraphics = 2;

// The saved view distance is the slider's fill x the range + the least.
constexpr float kViewRange = 0.25f;
constexpr float kLeastView = 0.9f;

// Seconds.
constexpr float kUntilPanels = 0.2f;
constexpr float kPanelsClose = 0.25f;
constexpr float kWindowClose = 0.3f;

}  // namespace

void SettingParentGara::Open() {
  // A close still under way would otherwise deactivate the pop-up that is just being opened.
  StopAllRoutines();
  DeactivePopUp();
  bg->OpenAnim();
  imageBg->OpenAnim();
  StartRoutine(Reveal());
}

Routine SettingParentGara::Reveal() {
  co_await WaitSeconds(kUntilPanels);
  Show(controler, graphic, unit);
}

void SettingParentGara::ClosePopUp() {
  StopAllRoutines();
  contrlAnim->Play("Closectrl");
  grapAnim->Play("Closegrap");
  StartRoutine(Conceal());
}

Routine SettingParentGara::Conceal() {
  co_await WaitSeconds(kPanelsClose);
  bg->CloseAnim();
  imageBg->CloseAnim();
  co_await WaitSeconds(kWindowClose);
  SetActive(false);
}

void Settings::Load() {
  // Without a recognised saved unit, `TheManager` and the labels keep the unit they have.
  const std::string unit = Prefs::GetString(PlayerKey(keys::kDistanceUnit));
  if (unit == keys::kKilometres || unit == keys::kMiles) {
    UseUnit(unit == keys::kMiles);
  }
  TintChoices();
  SetGraphicsQuality();
}

void Settings::OpenSettings() {
  ShowInterstial(PositionAds::menu_settings, [this] {
    Menus& menus = mgm.menus;
    menus.selectCarParent->Close();
    // `Conceal` leaves the pop-up inactive, so it is activated before `Open` starts animations and
    // a routine on it.
    Show(settingsParent);
    settingsParent->Open();
    menus.performanceDashboardParent->Close();
    menus.currentAltMenu = Menus::kSettingsMenu;

    const float saved = Prefs::GetFloat(PlayerKey(keys::kCarViewDistanceMultiplier));
    // The inverse of `SetCameraViewDistance`: a saved 1.0 gives a fill of (1.0 - 0.9) / 0.25 =
    // 0.4, and 0.4 x 0.25 + 0.9 is 1.0 again. A change to one formula needs the same change to the
    // other.
    cameraViewDistanceSlider->slider->SetFillAmount((saved - kLeastView) / kViewRange);
    cameraViewDistanceSlider->UpdateLabel();
  });
}

void Settings::UseUnit(bool miles) {
  Tint({kmButton, mileButton}, miles ? 1 : 0);
  Prefs::SetString(PlayerKey(keys::kDistanceUnit), miles ? keys::kMiles : keys::kKilometres);
  TheManager.currentDistanceUnit = miles ? "MI" : "KM";
  SetTexts(KMHLabels, miles ? "MPH" : "KMH");
  mgm.UpdateMainLabels();
  UpdateKMLabels();
}

void Settings::UpdateKMLabels() {
  SetTexts(mapKMLabels, TheManager.currentDistanceUnit);
  SetTexts(KMLabels, TheManager.currentDistanceUnit);
}

void Settings::ChooseGraphics(int level) {
  // Unlike the unit, the controller and the view distance, this key does not go through
  // `PlayerKey`.
  Prefs::SetInt(keys::kCurrentGraphicsLevel, level);
  TintChoices();
  SetGraphicsQuality();
}

void Settings::SetGraphicsQuality() {
  if (TheManager.currentGraphicsLevel() < kHighGraphics) {
    mgm.camera.myCamera->Get<AmbientOcclusionEffect>()->SetEnabled(false);
  }
}

void Settings::ChooseController(int type) {
  ShowInterstial(PositionAds::menu_settings, [this, type] {
    Prefs::SetInt(PlayerKey(keys::kCurrentControllerType), type);
    TintChoices();
  });
}

void Settings::SetCameraViewDistance() {
  Prefs::SetFloat(PlayerKey(keys::kCarViewDistanceMultiplier),
                  cameraViewDistanceSlider->slider->FillAmount() * kViewRange + kLeastView);
}

// The order of each list is the meaning of the saved number: 0, 1 and 2 are arrows, steering and
// tilt, as the `Activate...Controller` calls save them. Reordering a list would light the wrong
// button.
void Settings::TintChoices() {
  Tint({arrowsActivateButton, steeringactivateButton, tiltActivateButton},
       Prefs::GetInt(PlayerKey(keys::kCurrentControllerType)));
  Tint({lowGraphicsButton, mediumGraphicsButton, highGraphicsButton},
       TheManager.currentGraphicsLevel());
}

void Settings::Tint(const std::vector<Ref<Image>>& buttons, int chosen) const {
  if (chosen < 0 || chosen >= std::ssize(buttons)) {
    return;
  }
  for (int button = 0; button < std::ssize(buttons); ++button) {
    buttons[button]->color = button == chosen ? activeButtonColor : deactiveButtonColor;
  }
}

}  // namespace garage
