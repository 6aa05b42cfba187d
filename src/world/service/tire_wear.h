// Burnt-out tyres and a crashed engine, with the pickups that mend them. Nothing in the open world
// wears the car out this way.
#pragma once

#include "world/prelude.h"

namespace world {

class TireWear : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  // The paths of the models put on each rear wheel.
  std::string rimSparkleParticleObject;
  std::string rimOuter;
  AudioClipPtr tireBlowClip;
  Ref<GameObject> tireCollectedEffect;
  Ref<GameObject> repairedEffect;
  Ref<GameObject> crashWarning;

  float remainingTireTime = 0;
  float remainingDurability = 0;
  bool burnedTires = false;
  bool crashedCar = false;
  int carLife = 0;
  TaskHandle finishGameCo;

  /// The rear wheels run on their rims.
  void BurnedTires();
  void TireTrigger(Ref<GameObject> trigger);
  void RepairCarTrigger(Ref<GameObject> trigger);
  void CrashedCarFinished();
  void SetCarLife(int change) { carLife += change; }

  void Awake();

 private:
  /// What a rear wheel had, and was given, when its tyre burnt.
  struct BareRim {
    Ref<GameObject> sparks;
    Ref<GameObject> rim;
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
  };

  std::array<BareRim, 2> bareRims_;
  Ref<GameObject> crashSmoke_;
};

}  // namespace world
