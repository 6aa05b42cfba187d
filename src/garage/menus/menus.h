// Which of the garage's menus is open, the ways into them, and the back button.
#pragma once

#include "garage/menus/panels.h"
#include "garage/prelude.h"

namespace rewards {
class UiRateCtrl;
}

namespace garage {

/// The values of `Menus::currentMenu`.
namespace menu {
inline constexpr char kGarage[] = "Garage";
inline constexpr char kDrive[] = "Drive";
inline constexpr char kVisual[] = "Visual";
inline constexpr char kParts[] = "Parts";
inline constexpr char kUpgrade[] = "Upgrade";
inline constexpr char kLookCar[] = "LookCar";
}  // namespace menu

/// The values of `currentCustomizationMenu`.
namespace submenu {
inline constexpr char kMain[] = "Main";
inline constexpr char kPaintMain[] = "PaintMain";
inline constexpr char kVinylsMain[] = "VinylsMain";
inline constexpr char kMetalMain[] = "MetalMain";
inline constexpr char kPaint[] = "Paint";
inline constexpr char kVinyls[] = "Vinyls";
inline constexpr char kMetal[] = "Metal";
inline constexpr char kLeds[] = "Leds";
inline constexpr char kWindowTint[] = "WindowTint";
inline constexpr char kRims[] = "Rims";
inline constexpr char kTuningStance[] = "TuningStance";
}  // namespace submenu

class Menus : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  static constexpr char kShowroomTitle[] = "GARAGE";
  static constexpr char kSettingsMenu[] = "SettingsMenu";

  std::string currentMenu;
  std::string currentCustomizationMenu;  ///< The step within "Visual" and "Parts".
  std::string currentAltMenu;            ///< "SettingsMenu" while the settings are open.
  std::string currentTuningType;         ///< What the selector steps through: "Visual" or "Parts".

  Ref<Text> mainTitleLabel;
  Ref<SelectParentCtrl> selectCarParent;
  Ref<PerformanceBarsCtrl> performanceDashboardParent;
  Ref<Control> settingsButton;
  Ref<GameObject> mainMenuParent;
  Ref<GameObject> carsMenuParent;
  Ref<GameObject> driveParent;
  Ref<GameObject> visualParent;  ///< Carries a `FadeTweener`.
  Ref<GameObject> lookMenuParent;
  Ref<GameObject> mainButtonsParent;  ///< Carries a `FadeTweener`.
  Ref<Transform> mainButtonsPivot;
  Ref<rewards::UiRateCtrl> uiRateCtrl;

  /// One step back.
  void BackButton();
  /// Takes effect in the next frame.
  void ChangeTitle(std::string text);
  void OpenVisual();
  void LookButton();
  /// The way back from `LookButton`.
  void CloseLook();
  void AppearUiRateCtrl();

  /// For a menu that takes the showroom's place: shuts the arrows, the car-select panel and the
  /// settings button, sets the title and `currentMenu`, and makes the shown car the current one.
  void LeaveShowroom(std::string next, std::string title);
  /// Undoes that: "Garage" again. The performance panel and the camera are the caller's.
  void ReturnToShowroom();

 private:
  void CloseSettings();
  void ActiveSelect();
  void LeaveVisual();
  void SetLooking(bool looking);
  Routine SetTitleNextFrame(std::string text);
};

}  // namespace garage
