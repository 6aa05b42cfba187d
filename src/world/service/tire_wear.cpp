/*
 * Puts the rear wheels on bare rims and smoke on a crashed engine, and takes them away again when
 * the matching pickup is hit. `BurnedTires` stores in `bareRims_` what `TireTrigger` needs to
 * restore the wheels. Both pickups share the task `finishGameCo`, which they stop once neither
 * trouble is left.
 */
#include "world/service/tire_wear.h"

#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kBareRimStiffness = 0.5f;

}  // namespace

void TireWear::Awake() {
  remainingTireTime = TheManager.tireTime;
  remainingDurability = TheManager.durability;
}

void TireWear::BurnedTires() {
  burnedTires = true;
  TheManager.burnedTires = true;
  for (const int place : {kRearLeft, kRearRight}) {
    Vantor_WheelCollider& wheel = Car().Wheel(place);
    WheelCollider& collider = wheel.wheelCollider();
    // Needs the right rear wheel to be numbered straight after the left, giving places 0 and 1.
    BareRim& bare = bareRims_[place - kRearLeft];
    bare.sparks = Instantiate(rimSparkleParticleObject, wheel.gameObject());
    bare.rim = Instantiate(rimOuter, wheel.wheelModel->gameObject());
    // The old grip is kept for `TireTrigger`; a second burn before that would store 0.5 as the old
    // value.
    bare.forwardStiffness = std::exchange(collider.forwardFriction.stiffness, kBareRimStiffness);
    bare.sidewaysStiffness = std::exchange(collider.sidewaysFriction.stiffness, kBareRimStiffness);
    if (bare.sparks) {
      (place == kRearLeft ? Car().rimSparkleRL : Car().rimSparkleRR) =
          bare.sparks->GetInChildren<ParticleSystem>();
    }
    Hide(TheManager.tires[place]);
  }
  mc.effectAudioSource->PlayOneShot(tireBlowClip);
}

void TireWear::TireTrigger(Ref<GameObject> trigger) {
  Hide(trigger);
  Show(tireCollectedEffect);
  // The task also serves a crashed engine, so it runs on while one is unrepaired.
  if (!crashedCar) {
    finishGameCo.Stop();
  }
  if (!std::exchange(burnedTires, false)) {
    return;
  }
  TheManager.burnedTires = false;
  for (const int place : {kRearLeft, kRearRight}) {
    const BareRim& bare = bareRims_[place - kRearLeft];
    Destroy(bare.sparks);
    Destroy(bare.rim);
    Show(TheManager.tires[place]);
    WheelCollider& collider = Car().Wheel(place).wheelCollider();
    collider.forwardFriction.stiffness = bare.forwardStiffness;
    collider.sidewaysFriction.stiffness = bare.sidewaysStiffness;
  }
}

void TireWear::RepairCarTrigger(Ref<GameObject> trigger) {
  Hide(trigger, crashWarning, crashSmoke_);
  Show(repairedEffect);
  // The same rule the other way round: burnt tyres keep the task running.
  if (!burnedTires) {
    finishGameCo.Stop();
  }
  crashedCar = false;
}

void TireWear::CrashedCarFinished() {
  crashSmoke_ = Instantiate("Misc/EngineCrashedSmoke", TheManager.carObject);
}

}  // namespace world
