// Holders without behaviour, for scene objects to carry.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace platform {
class ParticleSystem;
}

namespace world {

/// The limits within which a field is meant to be set.
struct MinMaxRangeAttribute {
  float minLimit;
  float maxLimit;
};

class FenceMeshMerge : public Component {};

class FrontController : public Component {
 public:
  std::vector<Ref<GameObject>> fronts;
};

class ParticleSimulator : public Component {
 public:
  std::vector<Ref<ParticleSystem>> ps;
  int i = 0;
};

class UIRootPartKeeper : public Component {
 public:
  Ref<GameObject> gamePlayParent;
  Ref<GameObject> pauseParent;
  Ref<GameObject> shopEnterParent;
  Ref<GameObject> controllerArrows;
  Ref<GameObject> controllerSteering;
  Ref<GameObject> controllerAccelerometer;
};

}  // namespace world
