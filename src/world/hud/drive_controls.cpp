/*
 * Turns taps on the driving screen's buttons into changes on the car and on TheManager, then sets
 * the indicators from that state. The scheme, headlight and aid buttons pass their change to
 * ShowInterstial as a callback, so it happens when the callback runs. The gear buttons and the
 * input resets act at once.
 */
#include "world/hud/drive_controls.h"

#include "core/ad_calls.h"
#include "world/hud/pedals.h"
#include "world/hud/steering.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

/// Canvas units by which the nitro button moves up, for arrows, wheel and tilt.
constexpr std::array<float, 3> kNitroOffsets = {0, 40, -100};

void Indicate(bool on, Ref<GameObject> onObject, Ref<GameObject> offObject) {
  SetShown(onObject, on);
  SetShown(offObject, !on);
}

}  // namespace

void DriveControls::Awake() {
  const int saved = Prefs::GetInt(PlayerKey(keys::kCurrentControllerType));
  // A value that names no scheme must not leave the player without steering.
  ApplyScheme(saved >= 0 && saved < std::ssize(kNitroOffsets) ? saved : 0);
  DisableHeadLights();
}

// The lambda holds the type by value, since it may run after this call has returned. Saving goes
// with applying, so Awake restores the scheme that was last applied.
void DriveControls::ChooseScheme(int type) {
  ShowInterstial(PositionAds::gameplay_settings, [this, type] {
    Prefs::SetInt(PlayerKey(keys::kCurrentControllerType), type);
    ApplyScheme(type);
  });
}

// Needs a type from 0 to 2, because it indexes kNitroOffsets unchecked. Type 2 shows the tilt
// controls, hides the other two, gives the tilt button the selected sprite and puts the nitro at y
// = -100.
void DriveControls::ApplyScheme(int type) {
  const std::array groups = {controllerArrows, controllerSteering, controllerAccelerometer};
  const std::array buttons = {arrowsActivateButton, steeringactivateButton, tiltActivateButton};
  for (int scheme = 0; scheme < std::ssize(groups); ++scheme) {
    SetShown(groups[scheme], scheme == type);
    buttons[scheme]->sprite = sprBtnPause[scheme == type ? 0 : 1];
  }
  nosPivot->SetLocalPosition({0, kNitroOffsets[type], 0});
}

void DriveControls::HeadLightsButton() {
  ShowInterstial(PositionAds::gameplay_main_button, [this] { SetHeadLights(!headLightsOn); });
}

void DriveControls::SetHeadLights(bool on) {
  headLightsOn = on;
  SetShown(TheManager.headLightsParent, on);
  SetShown(TheManager.headLensFlares, on && mc.cameras.currentCameraMode == "TPS");
  headLightButton->color = on ? kWhite : kGrey;
  SetShown(headlightsOnObject, on);
}

void DriveControls::AbsButton() {
  ShowInterstial(PositionAds::gameplay_main_button, [this] {
    Car().ABS = !Car().ABS;
    ShowAids();
  });
}

void DriveControls::EspButton() {
  ShowInterstial(PositionAds::gameplay_main_button, [this] {
    Car().ESP = !Car().ESP;
    // TCS flips along with ESP but has no indicator of its own; ShowAids reads ESP alone.
    Car().TCS = !Car().TCS;
    ShowAids();
  });
}

void DriveControls::DriftGripButton() {
  ShowInterstial(PositionAds::gameplay_main_button, [this] {
    TheManager.driftExtremeMode = !TheManager.driftExtremeMode;
    TheManager.driftMode = !TheManager.driftMode;
    Car().SetWheelBehaviour();
    ShowAids();
  });
}

void DriveControls::ShowAids() {
  Indicate(Car().ABS, absOnObject, absOffObject);
  Indicate(Car().ESP, espOnObject, espOffObject);
  Indicate(TheManager.driftExtremeMode, driftOnObject, gripOnObject);
}

void DriveControls::GearUp() {
  Vantor_CarControllerV3& car = Car();
  // Gears count from 0, so with six gears the last shift up is from 4 to 5. A car in reverse goes
  // to gear 0, whatever currentGear says.
  if (car.currentGear < car.totalGears - 1 && !car.changingGear) {
    car.ChangingGear(car.direction == -1 ? 0 : car.currentGear + 1);
  }
}

void DriveControls::GearDown() {
  if (Car().currentGear >= 0) {
    Car().ChangingGear(Car().currentGear - 1);
  }
}

void DriveControls::ResetCarInputs() {
  Vantor_CarControllerV3& car = Car();
  car.steerInput = 0;
  car.handbrakeInput = 0;
  car.boostInput = 1;
  car.brakeInput = 0;
  // These resets ask whether a finger is still down, so a control held through the reset goes on
  // working.
  leftButton->Reset();
  rightButton->Reset();
  gasButton->Reset();
  TheManager.SetActiveLensFlares(false);
  TheManager.SetBrakeMaterial(TheManager.brakeLightsOnDefaultEmmision);
  SetDriftMode(false);
}

void DriveControls::StopCarForVisual() {
  ResetCarInputs();
  // Must follow the reset, which puts the handbrake at 0.
  Car().handbrakeInput = 1;
}

void DriveControls::OnCtrlCar() {
  HoldCar(false);
}

}  // namespace world
