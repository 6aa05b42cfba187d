/*
 * Carries a purchase from the tap on buy to an owned car. The price is held against the wallet or
 * the count of watched ads, then comes a confirmation or another ad, and both routes end in
 * BuyCarYes, which charges and saves. The confirmation and the not-enough pop-up also serve
 * customisations, so AskToPay takes its price as an argument instead of reading the showroom's.
 */
#include "garage/showroom/purchase.h"

#include "core/keys.h"
#include "core/records/data_game_manager.h"
#include "garage/main_garage_manager.h"

namespace garage {
namespace {

constexpr float kNotCashScale = 3;
constexpr float kNotCashSeconds = 1;

/// Cash or diamonds.
int& Wallet(Money money) {
  // Everything but diamonds lands on cash, so callers check InWallet first.
  return money == Money::diamond ? TheManager.diamond : TheManager.cash;
}

bool InWallet(Money money) {
  return money == Money::cash || money == Money::diamond;
}

}  // namespace

void Purchase::BuyCar() {
  const Money money = mgm.scp->money;
  const int price = mgm.showroom.currentPrice;
  if (money == Money::ads) {
    // For ads the price is a number of views: at a price of 3, two watched play another ad and
    // three buy the car.
    Prefs::GetInt(keys::kAds) >= price ? BuyCarYes() : WatchAd();
  } else if (InWallet(money)) {
    Wallet(money) < price ? NotEnoughCash() : CarBuy();
  }
}

void Purchase::WatchAd() {
  ShowRewardVideo(AdsRwPos::buy_car, [this, car = mgm.scp] {
    Prefs::AddInt(keys::kAds);
    const int watched = Prefs::GetInt(keys::kAds);
    mgm.showroom.adsPrice->text = std::to_string(watched);
    // The player may have browsed on during the ad. The view still counts, as the counter is not
    // kept per car, but the purchase goes through only if the same car is still shown.
    if (mgm.scp == car && watched == mgm.showroom.currentPrice) {
      BuyCarYes();
    }
  });
}

void Purchase::CarBuy() {
  AskToPay(mgm.scp->money, mgm.showroom.currentPrice);
}

void Purchase::AskToPay(Money money, int price) {
  buyConfirmationParent->Open();
  if (!InWallet(money)) {
    return;
  }
  const bool cash = money == Money::cash;
  (cash ? buyPriceLabel : diamondConfirmPriceLabel)->text = FormatGrouped(price);
  (cash ? buyBankLabel : diamondConfirmBankLabel)->text = FormatGrouped(Wallet(money));
  SetShown(cashPriceConfirmationParent, cash);
  SetShown(diamondPriceConfirmationParent, !cash);
}

void Purchase::BuyCarYes() {
  const StockValues& car = *mgm.scp;
  // Stands before any charge, so a repeated yes costs nothing.
  if (OwnsCar(car.carID)) {
    return;
  }
  ++DataGameManager::Today().CurrentUnlock;
  if (car.money == Money::ads) {
    Prefs::AddInt(keys::kAds, -car.price);
  } else if (InWallet(car.money)) {
    Wallet(car.money) -= car.price;
  }
  Prefs::SetInt(car.carID, 1);
  Prefs::SetString(keys::kCurrentCarID, car.carID);
  SetCarPrefs();
  TheManager.GetCurrentCarValues(true);

  mgm.showroom.ShowOwnedPanels();
  Show(purchasedCarParent);
  mgm.effectAudioSource->PlayOneShot(carPurchasedClip);
  // The ad route opens no confirmation, so there may be none to close.
  if (IsShown(buyConfirmationParent)) {
    buyConfirmationParent->CloseBuy();
  }
  TheManager.SaveMoney();
}

void Purchase::BuyNo() {
  ShowInterstial(PositionAds::menu_buyCar, [this] { buyConfirmationParent->CloseNotBuy(); });
}

void Purchase::ClosePurchased() {
  purchasedCarParent->Close();
  mgm.showroom.SetActiveAllButtons(true);
  mgm.menus.OpenVisual();
}

void Purchase::SetCarPrefs() {
  WriteCarDefaults(*mgm.scp);
}

void Purchase::NotEnoughCash() {
  OpenNotEnoughCash();
  buyConfirmationParent->CloseNotBuy();
}

void Purchase::OpenNotEnoughCash() {
  Show(notCash);
  ZoomIn(*popUpNotCashRec, *popUpNotCashAlpha, kNotCashScale).SetEase(Ease::kInOutBack);
  // Drops the timer of an earlier opening: reopened after 0.6 s, the pop-up stays until 1.6 s, not
  // 1 s.
  closing_.Stop();
  closing_ = mgm.CallAfter(kNotCashSeconds, [this] { CloseNotEnoughCash(); });
}

void Purchase::CloseNotEnoughCash() {
  ZoomOut(*popUpNotCashRec, *popUpNotCashAlpha, kNotCashScale)
      .SetEase(Ease::kInOutBack)
      .OnComplete([this] { DisableNotEnoughCash(); });
}

}  // namespace garage
