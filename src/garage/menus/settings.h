// The garage's settings: the distance unit, the graphics level, the steering and the view distance.
#pragma once

#include "core/flow/anim_dash.h"
#include "garage/prelude.h"
#include "garage/workshop/widgets/slider_percentage.h"

namespace garage {

/// The settings' pop-up.
class SettingParentGara : public Component {
 public:
  Ref<AnimDash> bg;
  Ref<AnimDash> imageBg;
  Ref<GameObject> controler;
  Ref<GameObject> graphic;
  Ref<GameObject> unit;
  Ref<Animator> contrlAnim;
  Ref<Animator> grapAnim;

  void Open();
  void ClosePopUp();
  void DeactivePopUp() { Hide(controler, graphic, unit); }

 private:
  Routine Reveal();
  Routine Conceal();
};

class Settings : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Ref<SettingParentGara> settingsParent;
  // Tinted to show the choice.
  Ref<Image> kmButton;
  Ref<Image> mileButton;
  Ref<Image> lowGraphicsButton;
  Ref<Image> mediumGraphicsButton;
  Ref<Image> highGraphicsButton;
  Ref<Image> arrowsActivateButton;
  Ref<Image> steeringactivateButton;
  Ref<Image> tiltActivateButton;
  Color activeButtonColor;
  Color deactiveButtonColor;

  std::vector<Ref<Text>> KMLabels;
  std::vector<Ref<Text>> KMHLabels;
  std::vector<Ref<Text>> mapKMLabels;
  Ref<SliderPercentage> cameraViewDistanceSlider;

  /// Shows and applies the saved choices.
  void Load();
  void OpenSettings();

  void UseKM() { UseUnit(false); }
  void UseMile() { UseUnit(true); }
  void UpdateKMLabels();
  void LowGraphics() { ChooseGraphics(0); }
  void MediumGraphics() { ChooseGraphics(1); }
  void HighGraphics() { ChooseGraphics(2); }
  void SetGraphicsQuality();
  void ActivateArrowsController() { ChooseController(0); }
  void ActivateSteeringController() { ChooseController(1); }
  void ActivateTiltController() { ChooseController(2); }
  void SetCameraViewDistance();

 private:
  void UseUnit(bool miles);
  void ChooseGraphics(int level);
  void ChooseController(int type);
  void TintChoices();
  /// A `chosen` that names no button changes none.
  void Tint(const std::vector<Ref<Image>>& buttons, int chosen) const;
};

}  // namespace garage
