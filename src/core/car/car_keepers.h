// The holders by which the game finds the parts of a car, rim or tyre model.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace platform {
class VehicleController;
}

namespace core {

using ObjectList = std::vector<Ref<GameObject>>;
/// Front left, front right, rear left, rear right.
using WheelObjects = std::array<Ref<GameObject>, 4>;

class CarKeeper : public Component {
 public:
  Ref<Transform> hoodCameraTransform;    ///< Carries a `ConfigurableJoint`.
  Ref<Transform> insideCameraTransform;  ///< So does this.
  Ref<GameObject> wheelTransforms;       ///< The parent of the wheel models and the calipers.
  Ref<GameObject> shadowProjector;       ///< Carries a `Projector`.
  Ref<GameObject> ledProjector;          ///< Empty until the LEDs are fitted.
  float skidAudioPitch = 0.75f;
  bool updateEnginePitch = false;
  std::vector<float> enginePitch;  ///< By engine level.
  Ref<Transform> rearLensPivot;
  Ref<Transform> headLensPivot;

  /// Sets the controller's highest pitch from `enginePitch`, if this car asks for that.
  void TuneEngineSound(VehicleController& controller, int engineLevel) const;
};

/// Each group has one child for each lamp.
class LensFlaresArray : public Component {
 public:
  Ref<GameObject> brakelights;
  Ref<GameObject> headlights;
  Ref<GameObject> reverselights;
  Ref<GameObject> indicators;
  Ref<GameObject> backlights;
};

class PartKeeperSimple : public Component {
 public:
  Ref<GameObject> partsParentPosition;
  WheelObjects wheelPositions;  ///< Scaled, so that one rim and one tyre fit every car.
  Ref<Transform> roofScoopPosition;
};

/// On every rim and tyre model.
class PartProperties : public Component {
 public:
  std::string partNo;  ///< The rim's id, or the tyre size's.
  int price = 0;       ///< Cash, whatever the car's level.
  std::string name;
};

// Holders for cars with exchangeable body parts; the game reads none of them.

class PartKeeper : public Component {
 public:
  std::string carPartNo;
  Ref<GameObject> partsParent;
  WheelObjects wheelPositions;
  ObjectList hoods;
  ObjectList backBumpers;
  ObjectList frontBumpers;
  ObjectList sidePanels;
  ObjectList wideBodies;
  ObjectList windows;
  Ref<GameObject> roofScoopsParent;
};

class MiscPartKeeper : public Component {
 public:
  Ref<GameObject> steeringWheel;
  Ref<GameObject> speedometerParent;
};

class RimKeeper : public Component {
 public:
  std::string rimType;
  ObjectList rims;
};

class RoofController : public Component {
 public:
  ObjectList roofs;
};

class SpoilerController : public Component {
 public:
  ObjectList spoilers;
};

class WideBodyProperties : public Component {
 public:
  float width = 0;
};

}  // namespace core
