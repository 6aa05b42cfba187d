// Buying the shown car, and the pop-ups that every purchase shares.
#pragma once

#include "garage/menus/panels.h"
#include "garage/prelude.h"

namespace garage {

class Purchase : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Ref<ConfirmationParentCtrl> buyConfirmationParent;
  Ref<Text> buyPriceLabel;
  Ref<Text> buyBankLabel;
  Ref<Text> diamondConfirmPriceLabel;
  Ref<Text> diamondConfirmBankLabel;
  Ref<GameObject> cashPriceConfirmationParent;
  Ref<GameObject> diamondPriceConfirmationParent;

  Ref<GameObject> notCash;
  Ref<RectTransform> popUpNotCashRec;
  Ref<CanvasGroup> popUpNotCashAlpha;

  Ref<PurchasedParentCtrl> purchasedCarParent;
  AudioClipPtr carPurchasedClip;

  void BuyCar();
  void CarBuy();
  /// Does nothing for a car that is already owned.
  void BuyCarYes();
  void BuyNo();
  void ClosePurchased();
  /// Writes the shown car's stock look to the save.
  void SetCarPrefs();

  /// Opens the confirmation with that price, in cash or in diamonds, and the wallet beside it.
  void AskToPay(Money money, int price);
  void NotEnoughCash();
  void OpenNotEnoughCash();
  void CloseNotEnoughCash();
  void DisableNotEnoughCash() { Hide(notCash); }

 private:
  void WatchAd();

  TaskHandle closing_;
};

}  // namespace garage
