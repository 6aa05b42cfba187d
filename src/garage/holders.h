// Components that only carry values for the garage's objects.
#pragma once

#include "garage/prelude.h"

namespace garage {

// Four plain components that hold references and strings for garage objects. They have no methods
// and check nothing, so code that reads them must itself deal with a field that was not filled in.
class GarageObjectKeeper : public Component {
 public:
  Ref<GameObject> carPositionsGarage;
  Ref<GameObject> carPositionsGarage2;
  Ref<GameObject> garageOne;
  Ref<GameObject> garageTwo;
  Ref<Transform> garageCameraCenter;
};

class LockedMapKeeper : public Component {
 public:
  std::string mapName;
};

class MainGarageButtonProperties : public Component {
 public:
  std::string buttonName;
};

class PerformancePackageProperties : public Component {
 public:
  Ref<Text> packageNumberLabel;
  Ref<Text> packageNameLabel;
  Ref<GameObject> lockedParent;
  Ref<GameObject> installedParent;
};

}  // namespace garage
