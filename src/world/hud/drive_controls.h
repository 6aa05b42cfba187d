// The choice of steering scheme, the buttons that set the car up, and the reset of all inputs.
#pragma once

#include "world/prelude.h"

namespace world {

class ArrowsControlButton;
class GasButton;
class HandBrakeButton;
class SteeringWheel;

class DriveControls : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  // The three schemes' controls, and the buttons that choose them.
  Ref<GameObject> controllerArrows;
  Ref<GameObject> controllerSteering;
  Ref<GameObject> controllerAccelerometer;
  Ref<Image> arrowsActivateButton;
  Ref<Image> steeringactivateButton;
  Ref<Image> tiltActivateButton;
  std::array<Sprite, 2> sprBtnPause;  ///< Selected, and not selected.
  Ref<Transform> nosPivot;            ///< Moves up and down from its parent's origin by scheme.

  Ref<SteeringWheel> steeringWheelController;
  Ref<GasButton> gasButton;
  Ref<ArrowsControlButton> leftButton;
  Ref<ArrowsControlButton> rightButton;
  Ref<HandBrakeButton> handBrakeButton;
  std::vector<Ref<GameObject>> allGamePlayButtons;

  Ref<Image> headLightButton;
  bool headLightsOn = false;
  Ref<GameObject> headlightsOnObject;
  Ref<GameObject> headlightsOffObject;
  Ref<GameObject> absOnObject;
  Ref<GameObject> absOffObject;
  Ref<GameObject> espOnObject;
  Ref<GameObject> espOffObject;
  Ref<GameObject> driftOnObject;
  Ref<GameObject> gripOnObject;

  void ActivateArrowsController() { ChooseScheme(0); }
  void ActivateSteeringController() { ChooseScheme(1); }
  void ActivateTiltController() { ChooseScheme(2); }

  void HeadLightsButton();
  void EnableHeadLights() { SetHeadLights(true); }
  void DisableHeadLights() { SetHeadLights(false); }
  void AbsButton();
  void EspButton();
  void DriftGripButton();
  /// Sets the indicators of those three.
  void ShowAids();
  void GearUp();
  void GearDown();

  void ResetCarInputs();
  void StopCarForVisual();
  void SetActiveAllButtons(bool activated) { SetShown(allGamePlayButtons, activated); }
  void OnCtrlCar();
  void OffCtrlCar() {}

  void Awake();

 private:
  void ChooseScheme(int type);
  void ApplyScheme(int type);
  void SetHeadLights(bool on);
};

}  // namespace world
