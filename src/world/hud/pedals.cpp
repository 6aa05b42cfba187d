/*
 * Turns presses into inputs of the car, with lights and drift handling to match. OnPress takes in
 * the change, and Update carries on what lasts: the gas ramps, the handbrake holds a disabled car,
 * and the nitro stops when the tank runs low. The nitro button and the gas pedal meet in
 * TheManager.boosting, which forces full gas.
 */
#include "world/hud/pedals.h"

#include "core/records/data_game_manager.h"
#include "world/game_play_manager.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kIdleAlpha = 0.3f;
constexpr float kTroddenScale = 0.8f;
constexpr float kTreadSeconds = 0.1f;
constexpr float kGasRise = 8;
constexpr float kGasFall = -10;
constexpr float kLightOnlyEmission = 0.7f;
constexpr float kBoostInput = 1.51f;  // The car burns nitro above 1.5.
constexpr float kEmptyNitro = 10;
constexpr float kNitroForATap = 50;

}  // namespace

void HeldButton::Highlight(bool pressed) {
  image->alpha = pressed ? 1 : kIdleAlpha;
}

void HeldButton::Tread(bool pressed) {
  Highlight(pressed);
  Tweens::Scale(transform(), Vec3(1, pressed ? kTroddenScale : 1, 1), kTreadSeconds)
      .SetEase(Ease::kInQuad)
      .Replacing("tread");
}

void GasButton::OnPress(bool isPressed) {
  direction = isPressed ? kGasRise : kGasFall;
  pressed = isPressed;
  Tread(isPressed);
}

void GasButton::Update() {
  if (GamePlayManager::Instance->CarDisabled()) {
    return;
  }
  // Climbs from 0 to 1 in 1/8 second and falls back in 1/10. It runs on during a boost, so that
  // the gas matches the pedal when the nitro ends.
  input = Clamp01(input + Time::Delta() * direction);
  if (TheManager.boosting) {
    Car().gasInput = 1;
  } else {
    Pressed();
  }
}

void GasButton::Pressed() {
  Car().gasInput = input;
  if (pressed) {
    TheManager.SetActiveLensFlares(false);
  }
}

void GasButton::Reset() {
  input = 0;
  // Read from Held() rather than from the last press; a pedal still held drops to 0 and climbs
  // again.
  direction = Held() ? kGasRise : kGasFall;
  pressed = Held();
  Pressed();
}

void BrakeButton::OnPress(bool pressed) {
  Car().brakeInput = pressed ? 1 : 0;
  TheManager.SetBrakeMaterial(pressed ? 1 : TheManager.brakeLightsOnDefaultEmmision);
  TheManager.SetActiveLensFlares(pressed);
  Tread(pressed);
}

void BrakeButtonForLight::OnPress(bool pressed) {
  TheManager.SetBrakeMaterial(pressed ? kLightOnlyEmission : 0);
  TheManager.SetActiveLensFlares(pressed);
}

void HandBrakeButton::OnPress(bool pressed) {
  // A release in mid-slide leaves drift mode on, and something else must then end it, as
  // ResetCarInputs does.
  if (pressed || !Car().driftingNow) {
    SetDriftMode(pressed);
  }
  Car().handbrakeInput = pressed ? 1 : 0;
  Highlight(pressed);
}

void HandBrakeButton::Update() {
  if (GamePlayManager::Instance->CarDisabled()) {
    // Set every frame, so that letting go of the button cannot free a disabled car.
    Car().handbrakeInput = 1;
  }
}

void NOSButton::OnPress(bool isPressed) {
  // Tested before SetBoosting, which sets the boosting flag; after it, no boost would be counted.
  if (isPressed && !TheManager.boosting && Car().NoS > kEmptyNitro) {
    DataGameManager::Today().CurrentNitro += 1;
  }
  SetBoosting(isPressed);
}

void NOSButton::Nitro() {
  // A tap needs no release, because Update ends the boost at 10 units. Starting above 50 gives it
  // at least 40 to burn.
  if (!TheManager.boosting && Car().NoS > kNitroForATap) {
    OnPress(true);
  }
}

void NOSButton::Update() {
  if (Car().NoS <= kEmptyNitro) {
    SetBoosting(false);
  }
  boost = Car().boostInput;
}

void NOSButton::SetBoosting(bool on) {
  pressed = on;
  TheManager.boosting = on;
  Car().boostInput = on ? extraNos + kBoostInput : 1;
  if (TheManager.useBlurEffect) {
    TheManager.motionBlurEffect->SetEnabled(on);
  }
  if (on) {
    TheManager.lastFov = TheManager.mainGamePlayCam->fieldOfView;
  }
  SetShown(TheManager.nosLightEffectParent, on);
}

}  // namespace world
