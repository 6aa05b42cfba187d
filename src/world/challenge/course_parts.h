// The components that courses carry: their checkpoints, the timer, and the parking spots.
#pragma once

#include "world/prelude.h"

namespace platform {
class BoxCollider;
}

namespace world {

/// Minutes, seconds and hundredths: 75.5 is "01:15:50".
std::string FormatTimer(float seconds);

/// On a course's root.
class CheckPointKeeper : public Component {
 public:
  Ref<Transform> startPoint;
  std::vector<Ref<GameObject>> checkpoints;  ///< In order; a parking course has none.
};

/// Counts down, and loses the challenge at 0.
class TimerObject : public Component {
 public:
  float time = 0;  ///< Seconds left.
  Ref<MenuController> mc;

  void Update() override;
};

/// A trigger on the ground under a parkour: points a fallen player to the way back up.
class FallZone : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

class ParkcheckerCtrl;

class ParkingSystem : public Component {
 public:
  std::vector<Ref<ParkcheckerCtrl>> parkCtrl;  ///< The spots, in order; the first is active.
  int index = 0;                               ///< Spots completed.

  bool Complete() const { return index >= std::ssize(parkCtrl); }
  /// A spot has been completed.
  void CheckParkCtrl();

  void Start() override;
};

/// One parking spot.
class ParkcheckerCtrl : public Component {
 public:
  static constexpr int kSensors = 4;

  Ref<ParkingSystem> parkSys;
  int indexCheck = 0;  ///< Sensors touched.

  void CheckPark();
};

/// One sensor of a spot; it counts once.
class Parkcheck : public Component {
 public:
  Ref<ParkcheckerCtrl> parkcheckerCtrl;
  Ref<BoxCollider> box;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
};

/// A holder that nothing reads.
class ImpossibleKeeper : public Component {
 public:
  Ref<Transform> finishTransform;
  std::vector<Ref<Transform>> starTransforms;
};

}  // namespace world
