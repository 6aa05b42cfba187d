// Repairing a wrecked car, and the pop-up that every payment of the drive shows without the cash.
#pragma once

#include "world/prelude.h"

namespace ads {
class NativeUI;
}

namespace world {

class RepairCarCtrl : public Component {
 public:
  Ref<RectTransform> rec;
  Ref<CanvasGroup> canvas;
  Ref<ads::NativeUI> native;

  void Open();
  void Close();
  void Disable() { SetActive(false); }
  /// Shown, and not yet closing.
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

class Repair : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  static constexpr int kPrice = 2500;

  Ref<RepairCarCtrl> rePairCarCtrl;
  Ref<GameObject> notEnoughtCashObj;
  Ref<RectTransform> popUpNotEnoughtCashRec;
  Ref<CanvasGroup> popUpNotEnoughtCashAlpha;

  /// Offers a repair to a wreck, or else a rescue to a car without fuel.
  void OpenRePairCar();
  void RepairCarByCash();
  /// For a rewarded ad.
  void RepairCar();

  /// Takes the price from the wallet without saving, or says that there is too little.
  bool TryPay(int price);
  void OpenNotEnoughtCash();

 private:
  void RepairMesh();
  void CloseNotEnoughtCash();
  void DisableNotEnoughtCash() { Hide(notEnoughtCashObj); }

  TaskHandle closingNotice_;
};

/// Takes the dents out of the car when it is tapped.
class RepairButton : public Button {
 public:
  void OnClick() override { TheManager.RepairCarBody(); }
};

}  // namespace world
