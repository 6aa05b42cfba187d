// What all customisations share: the menus, the price on offer, paying, and the way back.
#pragma once

#include <functional>

#include "garage/prelude.h"
#include "garage/workshop/widgets/anim_upgrade_ctrl.h"
#include "garage/workshop/widgets/slider_percentage.h"
#include "garage/workshop/widgets/tuning_color_setter.h"

namespace garage {

/// Where the camera stands for a screen: its orbit in degrees, and its offset in metres.
struct PartView {
  float yaw;
  float pitch;
  Vec3 offset;
};

/// The whole car from the front quarter.
inline constexpr PartView kWholeCarView{-140, 5, {0, 0.2f, -4.5f}};

/// A row of menu buttons, with the group that lets them be touched.
struct ButtonMenu {
  Ref<AnimUpgradeCtrl> buttons;
  Ref<CanvasGroup> canvas;

  void Open() const;
  void Close() const;
};

class Customization : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  std::string currentCustomizationName;
  int currentCustomizationPrice = 0;

  ButtonMenu visualMainButton;
  Ref<GameObject> normalCustomizationParent;
  Ref<TuningColorSetter> tuningColorSetter;
  Ref<GameObject> colorSetterParent;

  Ref<GameObject> customizationPanel;
  Ref<Text> customizationNameLabel;
  Ref<GameObject> installButton;
  Ref<Text> installTextLabel;
  Ref<GameObject> installedSprite;  ///< Shown while nothing is pending.
  Ref<Text> installedTxt;
  Ref<GameObject> customizationCostParent;
  Ref<Text> customizationCostLabel;
  Ref<GameObject> customizationAdsParent;

  AudioClipPtr visualPaintClip;
  std::vector<AudioClipPtr> installPartClips;

  /// The price and the ways to pay, or else the "installed" marker.
  void ShowPending(bool pending);
  void EnableShowCostCustomize() { ShowPending(true); }
  void DisableShowCostCustomize() { ShowPending(false); }
  /// The picker has been touched, so a change is pending.
  void ColorEdited();
  void ConfirmationAskCustomization();
  void ConfirmationAskCustomizationAds();
  /// The confirmation's yes, for a car as for a customisation.
  void ConfirmYes();
  void BuyCustomizationYes();
  /// Saves what is previewed and steps back; a `free` one has been paid for with an ad.
  void ApplyChanges(bool free = false);
  void DisableObj(Ref<GameObject> obj);

  // For the back button.
  void HideScreens();
  /// One step out of any sub-menu but the main one, back to the saved look.
  void StepBack();

  // For the screens.
  void MoveCamera(const PartView& view);
  /// From the main menu to the paint, metal or vinyl menu.
  void OpenMenu(const ButtonMenu& buttons, const char* state);
  /// Shows the install panel with nothing pending. `save` writes the screen's keys.
  void Offer(std::string name, std::string installCaption, std::function<void()> save);
  void SetPrice(int price);
  void ShowPicker(const char* paintingType, Color start);
  void PlayPaintSound() const;
  void PlayInstallSound(float volume = 0.7f) const;

 private:
  void ReturnCamera();
  void ReturnCameraFromWheels();

  std::function<void()> save_;
};

/// The saved key of the shown car with that suffix.
inline std::string CarKey(const char* suffix) {
  return TheManager.currentCarID + suffix;
}

}  // namespace garage
