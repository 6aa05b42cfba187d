// The turbo and the nitro of `Vantor_CarControllerV3`.
#include "core/the_manager.h"
#include "core/vehicle/vantor_camera.h"
#include "core/vehicle/vantor_car_controller.h"
#include "world/menu_controller.h"

namespace core {
namespace {

constexpr float kFullBoost = 30;
constexpr float kBlowOffBoost = 25;
constexpr float kBlowOffPause = 5;  ///< Seconds.
constexpr float kNitroInput = 1.5f;
constexpr float kVariedBlowOffRpm = 4000;
constexpr int kSameClip = -1;
// Degrees by which nitro widens the view.
constexpr float kNitroMinFov = 7;
constexpr float kNitroMaxFov = 9;

void KeepPlaying(AudioSource& source) {
  if (!source.IsPlaying()) {
    source.Play();
  }
}

void WidenView(float minimum, float maximum) {
  if (const Ref<Vantor_Camera> camera = TheManager.vantor_camera) {
    camera->TPSMinimumFOV = *world::MenuController::defMinFOV + minimum;
    camera->TPSMaximumFOV = *world::MenuController::defMaxFOV + maximum;
  }
}

}  // namespace

void Vantor_CarControllerV3::StepBoosters() {
  nitroBurning_ = false;
  if (useTurbo) {
    Turbo();
  }
  if (useNOS) {
    Nitro();
  }
}

void Vantor_CarControllerV3::BlowOff(int clip) {
  if (clip >= 0 && clip < std::ssize(settings->blowClips)) {
    sounds.blow->clip = settings->blowClips[clip];
  }
  sounds.blow->Play();
  blowTime = 0;
}

int Vantor_CarControllerV3::BlowOffClip() const {
  // A bigger turbo at high revs sighs with any of the clips once it is past the low gears; at low
  // revs it repeats whichever it played last.
  if (TheManager.currentTurboLevel < 2) {
    return 0;
  }
  if (engineRPM <= kVariedBlowOffRpm) {
    return kSameClip;
  }
  return currentGear > 1 ? Random().Int(0, static_cast<int>(settings->blowClips.size())) : 0;
}

void Vantor_CarControllerV3::Turbo() {
  const float spool = std::pow(gasInput, 10.0f) + std::pow(engineRPM / maxEngineRPM, 10.0f);
  const float eased = Lerp(turboBoost, kFullBoost * Clamp01(spool), 10 * Time::kFixedStep);
  // The multiplier feeds back into the next step, and from 1.25 on would do so without limit.
  turboBoost =
      std::min(turboLevelMultiplier * eased, kFullBoost * std::max(1.0f, turboLevelMultiplier));

  if (turboBoost >= kBlowOffBoost && turboBoost < kFullBoost * sounds.turbo->volume &&
      !sounds.blow->IsPlaying() && blowTime > kBlowOffPause) {
    BlowOff(BlowOffClip());
  }
  FollowTurboSound();
}

void Vantor_CarControllerV3::Nitro() {
  nitroBurning_ = boostInput > kNitroInput && gasInput >= 0.8f && NoS > 3;
  if (nitroBurning_) {
    NoS -= NoSConsumption * Time::kFixedStep;
    KeepPlaying(*sounds.nitro);
    KeepPlaying(*sounds.nitroRoar);
    if (std::exchange(nosSet, false)) {
      sounds.nitroStart->Play();
      WidenView(kNitroMinFov, kNitroMaxFov);
    }
  } else {
    if (NoS < TheManager.maxNosTank && boostInput < 1.1f) {
      NoS += NoSConsumption / 50 * Time::kFixedStep;
    }
    if (sounds.nitro->IsPlaying()) {
      sounds.nitro->Stop();
      if (blowTime > kBlowOffPause) {
        BlowOff(0);
      }
    }
  }

  if (boostInput <= kNitroInput || NoS <= 5) {
    if (TheManager.nosLightEffectParent) {
      TheManager.nosLightEffectParent->SetActive(false);
    }
    sounds.nitroRoar->Stop();
    if (!std::exchange(nosSet, true)) {
      WidenView(0, 0);
    }
  }
}

}  // namespace core
