// The boss's invitation to a random challenge, after each minute of free driving.
#pragma once

#include "world/prelude.h"

namespace world {

class UIBossMess : public Component {
 public:
  static inline Ref<UIBossMess> Instance;

  Ref<RectTransform> rectPopUp;  ///< Shows at anchored y 285, and is away at 1000.
  Ref<Image> imageSlider;
  DateTime timeNow;
  DateTime timeLast;
  double m = 0;         ///< Minutes waited, by the wall clock.
  bool isSpan = false;  ///< The wait is running.

  /// Stops the wait, or takes the invitation away.
  void CheckMess();
  /// Begins the wait afresh.
  void SetTime();
  void MoreDetails();
  void ClosePopUpAuto();

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

 private:
  void Open();
  void Withdraw();

  Tween spawn_;  ///< The countdown of an open invitation.
};

}  // namespace world
