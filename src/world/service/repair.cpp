/*
 * Offers a repair for cash or for a rewarded video; both end in `RepairMesh`, which restores the
 * health and closes the pop-up. `TryPay` lowers the cash in memory and leaves saving to its
 * caller, or shows a notice that begins to close after a second.
 */
#include "world/service/repair.h"

#include "core/ad_calls.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace world {
namespace {

constexpr float kRepairPopUpScale = 5;
constexpr float kNoticeScale = 3;
constexpr float kNoticeSeconds = 1;
constexpr float kFullHealth = 100;

}  // namespace

void RepairCarCtrl::Open() {
  open_ = true;
  SetActive(true);
  ZoomIn(*rec, *canvas, kRepairPopUpScale);
  ShowNativeAd(native);
}

void RepairCarCtrl::Close() {
  // Cleared before the zoom ends, so a tap while the pop-up closes neither pays nor starts a
  // video.
  open_ = false;
  ZoomOut(*rec, *canvas, kRepairPopUpScale).OnComplete([this] { Disable(); });
}

void Repair::OpenRePairCar() {
  if (mc.gpm->hp <= 0) {
    rePairCarCtrl->Open();
  } else if (mc.gpm->gas <= 0) {
    mc.uiLostGas->ActiveCarRescue();
  }
}

void Repair::RepairCarByCash() {
  // Tested in this order, so nothing is taken while the pop-up is closed.
  if (rePairCarCtrl->IsOpen() && TryPay(kPrice)) {
    TheManager.SaveMoney();
    RepairMesh();
  }
}

void Repair::RepairCar() {
  if (rePairCarCtrl->IsOpen()) {
    ShowRewardVideo(AdsRwPos::repairCar, [this] { RepairMesh(); });
  }
}

void Repair::RepairMesh() {
  mc.gpm->hp = kFullHealth;
  TheManager.RepairCarBody();
  Car().handbrakeInput = 0;
  rePairCarCtrl->Close();
  Prefs::AddInt(keys::kCountRepairCar);
}

bool Repair::TryPay(int price) {
  // Exactly the price is enough: 2500 for 2500 leaves zero.
  if (TheManager.cash < price) {
    OpenNotEnoughtCash();
    return false;
  }
  TheManager.cash -= price;
  return true;
}

void Repair::OpenNotEnoughtCash() {
  Show(notEnoughtCashObj);
  ZoomIn(*popUpNotEnoughtCashRec, *popUpNotEnoughtCashAlpha, kNoticeScale)
      .SetEase(Ease::kInOutBack);
  // A second refusal starts the time anew; the old timer would close the notice early.
  closingNotice_.Stop();
  closingNotice_ = mc.CallAfter(kNoticeSeconds, [this] { CloseNotEnoughtCash(); });
}

void Repair::CloseNotEnoughtCash() {
  ZoomOut(*popUpNotEnoughtCashRec, *popUpNotEnoughtCashAlpha, kNoticeScale)
      .SetEase(Ease::kInOutBack)
      .OnComplete([this] { DisableNotEnoughtCash(); });
}

}  // namespace world
