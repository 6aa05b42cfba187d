/*
 * Turns the keyboard into the car's inputs on each frame and writes speed, gear and nitro to the
 * display. Steering and gas are ramped, while the brake and handbrake are either on or off. The
 * car, camera and lights are reached through `TheManager`, whose `boosting` and `driftMode` carry
 * over from frame to frame. The manager's references must be set before `Start`.
 */
#include "world/arena/arena_driver.h"

#include "core/car/car_keepers.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_camera.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "world/menu_controller.h"

namespace world {
namespace {

constexpr float kDriftEndSeconds = 1;

/// Moves an input up while its key is held and down while it is not, at those rates a second.
void Ramp(float& input, bool held, float rise, float fall) {
  // Steering rises at 2 a second and falls at 5, so it takes 0.5 seconds to reach full lock and
  // 0.2 to let go. The clamp keeps the input between 0 and 1.
  input = Clamp01(input + (held ? rise : -fall) * Time::Delta());
}

void SetDriftMode(bool drift) {
  // `exchange` returns the former mode, so the wheels are set up again only on a change, and with
  // the new mode already stored.
  if (std::exchange(TheManager.driftMode, drift) != drift) {
    TheManager.vantor_controller->SetWheelBehaviour();
  }
}

void ShowHeadLights(bool on) {
  TheManager.headLightsParent->SetActive(on);
  TheManager.headLensFlares->SetActive(on);
}

}  // namespace

void ArenaDriver::Start() {
  const Vantor_Camera& camera = *TheManager.vantor_camera;
  // Keeps the camera's initial field of view as the defaults held by the menu.
  MenuController::defMinFOV = camera.TPSMinimumFOV;
  MenuController::defMaxFOV = camera.TPSMaximumFOV;
  TheManager.cameraPosition = camera.cam->transform();
  TheManager.RefillNOSTank();
  TheManager.SetBrakeMaterial(TheManager.brakeLightsOnDefaultEmmision);
  ShowHeadLights(false);
}

void ArenaDriver::Update() {
  Vantor_CarControllerV3& car = *TheManager.vantor_controller;
  Ramp(left_, Input::Key("Left") || Input::Key("A"), 2, 5);
  Ramp(right_, Input::Key("Right") || Input::Key("D"), 2, 5);
  // Left and right ramp separately, so holding both fully cancels out to 0.
  car.steerInput = right_ - left_;
  // Comes before `Pedals`, which reads `boosting` to decide on full gas.
  Nitro();
  Pedals();
  Handbrake();
  Switches();

  speedLabel->text = FormatFixed(car.speed);
  // Gears count from 0 inside the car and from 1 on the display. A direction other than 1 is shown
  // as reverse.
  gearLabel->text = car.direction == 1 ? std::to_string(car.currentGear + 1) : "R";
  nosTankRate->SetFillAmount(car.NoS / TheManager.maxNosTank);
}

void ArenaDriver::Pedals() {
  Vantor_CarControllerV3& car = *TheManager.vantor_controller;
  Ramp(gas_, Input::Key("Up") || Input::Key("W"), 8, 10);
  car.gasInput = TheManager.boosting ? 1 : gas_;

  const bool braking = Input::Key("Down") || Input::Key("S");
  if (std::exchange(car.brakeInput, braking ? 1.0f : 0.0f) != car.brakeInput) {
    TheManager.SetBrakeMaterial(braking ? 1 : TheManager.brakeLightsOnDefaultEmmision);
    TheManager.SetActiveLensFlares(braking);
  }
}

void ArenaDriver::Handbrake() {
  Vantor_CarControllerV3& car = *TheManager.vantor_controller;
  const bool pulled = Input::Key("Space");
  car.handbrakeInput = pulled ? 1 : 0;
  // Stays at one second while the car slides and runs down afterwards. If the slide ended 0.4
  // seconds ago, 0.6 remain.
  driftTime_ = car.driftingNow ? kDriftEndSeconds : driftTime_ - Time::Delta();
  // Only the handbrake can start drift mode; sliding merely prolongs it. Released without a recent
  // slide, the handbrake ends the mode at once.
  SetDriftMode(pulled || (TheManager.driftMode && driftTime_ > 0));
}

void ArenaDriver::Nitro() {
  Vantor_CarControllerV3& car = *TheManager.vantor_controller;
  // Starting takes a fresh press, and going on takes only a held key. When the tank falls to 10
  // the boost ends, and holding the key does not restart it as the tank refills.
  const bool held = TheManager.boosting ? Input::Key("LeftShift") : Input::KeyDown("LeftShift");
  TheManager.boosting = held && car.NoS > 10;
  car.boostInput = TheManager.boosting ? TheManager.extraNosToSet + 1.51f : 1;
  TheManager.nosLightEffectParent->SetActive(TheManager.boosting);
}

void ArenaDriver::Switches() {
  if (Input::KeyDown("L")) {
    ShowHeadLights(!TheManager.headLightsParent->ActiveSelf());
  }
  // Not while the car is rising at 1 or more. The car is lifted by 3 and keeps only its heading,
  // so one lying on its roof with a yaw of 90 is set upright, still facing 90.
  if (Input::KeyDown("R") && TheManager.vantor_controller->rigid->Velocity().y < 1) {
    const Transform& car = TheManager.carObject->transform();
    TheManager.MoveCar(car.Position() + kUp * 3.0f, Euler(0, car.EulerAngles().y, 0));
  }
  if (Input::KeyDown("C")) {
    Vantor_Camera& camera = *TheManager.vantor_camera;
    const bool toHood = camera.cameraMode == CameraMode::TPS;
    camera.ChangeCamera(toHood ? CameraMode::FPS : CameraMode::TPS);
    if (toHood) {
      // The parent is set first, because the position and rotation that follow are relative to it.
      camera.transform().SetParent(TheManager.carKeeper->hoodCameraTransform);
      camera.transform().SetLocalPosition({0, 0.12f, 1.2f});
      camera.transform().SetLocalRotation({});
    }
  }
}

}  // namespace world
