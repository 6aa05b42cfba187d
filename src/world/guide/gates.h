// What opens for the car: the barriers between regions with their prompt, and the garage's door.
#pragma once

#include "world/prelude.h"

namespace world {

/// The prompt at a map gate: slows time, counts the passage and lifts the barrier.
class UIAskLoadMap : public Component {
 public:
  Ref<RectTransform> rect;
  Ref<CanvasGroup> canvas;

  void Open();
  void Close();
  void No() { Close(); }

 private:
  Routine Pass();  // Ends with the prompt, so backing out early leaves the gate shut.

  bool closing_ = false;
};

/// On a gate's trigger.
class BarrierCtrl : public Component {
 public:
  Ref<GameObject> objBarrier;
  std::vector<Ref<Transform>> trsBar;  ///< The arms; each opens by turning about its own y.

  void OpenBarrier();
  void CloseBarrier();

 private:
  void TurnArms(float degrees);
};

/// On the garage door's trigger.
class AskGara : public Component {
 public:
  Ref<Transform> trsDoor;  ///< Shut at local y 3.3, and open at 6.

  void OpenDoor();
  void CloseDoor();

 private:
  void MoveDoor(float height);
};

}  // namespace world
