// The lights of the traffic, and the puff from the player's exhaust.
#pragma once

#include "core/prelude.h"

namespace platform {
class Sky;
}

namespace world {

/// Shows a traffic car's head lights from 18:00 to 06:00.
class LightCarAICtrl : public Component {
 public:
  Ref<GameObject> headLight;
  Ref<Sky> sky;

  void Start() override;
  void Update() override;
};

/// Shows those of a traffic car's two lights that are on the player's side of it.
class HeadLightAICtrl : public Component {
 public:
  Ref<Transform> centerTrs;
  Ref<GameObject> leftLight;
  Ref<GameObject> rightLight;
  float distanceCar2Car = 0;

  void Update() override;
};

class ExhaustParticleSpawner : public Component {
 public:
  std::string exhaustParticle;  ///< A model's path.

  /// Does nothing indoors.
  void SpawnParticle();
};

}  // namespace world
