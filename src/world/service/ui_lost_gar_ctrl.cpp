/*
 * Runs the low-fuel warning, the rescue offer and the gas station screen as one small state
 * machine. TakeScreen enters a stage, blocks gifts and holds the car. ReleaseScreen returns to
 * kDriving and allows gifts again, but does not let go of the car, so paths that free it call
 * HoldCar(false) themselves. The pay and close controls test stage_ before they act. A station
 * payment, or a rescue by ad, moves on to kServing and hands over to a coroutine.
 */
#include "world/service/ui_lost_gar_ctrl.h"

#include "core/ad_calls.h"
#include "platform/tween/animator.h"
#include "rewards/gift_ctrl.h"
#include "world/game_play_manager.h"
#include "world/guide/ui_tut_pos.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

constexpr Vec2 kIconAway{0, 1000};
constexpr float kSecondsUntilDirections = 6;

MenuController& Menu() {
  return *MenuController::Instance;
}

}  // namespace

void UILostGarCtrl::Start() {
  isLostGas = false;
  isGasStation = false;
  Hide(objMask, objCarRescue, objGasStation, objFillGas, objFullEnergy);
  rectIcon->SetAnchoredPosition(kIconAway);
  cvBlackMask->alpha = 0;
}

void UILostGarCtrl::ActiveLostGas() {
  // The tank is still low until the attendant has filled it.
  if (stage_ == Stage::kServing) {
    return;
  }
  isLostGas = true;
  Show(objMask);
  animIcon->Play("Open");
  Menu().hud.animIconGas->Play("IconBlink");
  // The stage is read when the six seconds are over, not when the warning starts, so a player who
  // has reached a station by then gets no directions.
  CallAfterReal(kSecondsUntilDirections, [this] {
    // A station that is already serving the car stays the chosen one.
    if (stage_ == Stage::kDriving || stage_ == Stage::kRescue) {
      Menu().uiTutPos->ActiveGasStation();
    }
  });
}

void UILostGarCtrl::DeactiveLosGas() {
  isLostGas = false;
  animIcon->Play("Idle");
  Hide(objMask);
  Menu().hud.animIconGas->Play("IconIdle");
}

void UILostGarCtrl::ActiveCarRescue() {
  // The offer opens from plain driving alone, so it cannot replace a station screen or a
  // refuelling in progress.
  if (Menu().giftCtrl->IsPresenting() || stage_ != Stage::kDriving) {
    return;
  }
  TakeScreen(Stage::kRescue);
  Show(objCarRescue);
  ZoomIn(*rectCarRescue, *cvCarRescue);
  Menu().uiTutPos->ActiveTut();
}

void UILostGarCtrl::CarRescueCash() {
  // The stage is tested before TryPay, so a second tap, which finds kDriving, is not charged
  // another 2000.
  if (stage_ == Stage::kRescue && Menu().repair.TryPay(kPrice)) {
    TheManager.FillGas();
    DeactiveCarRescue();
    DeactiveLosGas();
    ReleaseScreen();
    HoldCar(false);
  }
}

void UILostGarCtrl::CarRescueAds() {
  if (stage_ != Stage::kRescue) {
    return;
  }
  ShowRewardVideo(AdsRwPos::gas_station, [this] {
    // Leaving kRescue lets the delayed hide in ClosePopUp go through. isGasStation stays true, so
    // a station trigger entered under tow opens no screen.
    stage_ = Stage::kServing;
    DeactiveCarRescue();
    StartRoutine(CallCarRescue());
  });
}

void UILostGarCtrl::CloseCarRescue() {
  if (stage_ != Stage::kRescue) {
    return;
  }
  ShowInterstial(PositionAds::gameplay_close_rescue, [this] {
    DeactiveCarRescue();
    ReleaseScreen();
  });
}

void UILostGarCtrl::GoBackGara() {
  Menu().garageReturn.GoBackGaraNoPhone();
}

void UILostGarCtrl::ActiveGasStation() {
  if (Menu().giftCtrl->IsPresenting()) {
    return;
  }
  TakeScreen(Stage::kStation);
  Show(objGasStation);
  ZoomIn(*rectGasStation, *cvGasStation);
}

void UILostGarCtrl::GasStationCash() {
  if (stage_ == Stage::kStation && Menu().repair.TryPay(kPrice)) {
    DeactiveGasStation(true);
  }
}

void UILostGarCtrl::GasStationAds() {
  if (stage_ == Stage::kStation) {
    ShowRewardVideo(AdsRwPos::gas_station, [this] { DeactiveGasStation(false); });
  }
}

void UILostGarCtrl::CloseGasStation() {
  if (stage_ == Stage::kStation) {
    ClosePopUp(objGasStation, *rectGasStation, *cvGasStation, Stage::kStation);
    ReleaseScreen();
    HoldCar(false);
  }
}

void UILostGarCtrl::CloseFullEnergy() {
  if (stage_ != Stage::kFull) {
    return;
  }
  const auto close = [this] {
    ClosePopUp(objFullEnergy, *rectFullEnergy, *cvFullEnergy, Stage::kFull);
  };
  // isAds decides only whether the pop-up closes by way of an interstitial; what follows runs in
  // both cases.
  if (isAds) {
    ShowInterstial(PositionAds::gameplay_full_energy, close);
  } else {
    close();
  }
  // The tow truck stays where the refuelling parked it.
  Hide(Menu().gpm->gasHuman);
  HoldCar(false);
  ReleaseScreen();
  Menu().uiTutPos->ActiveTut();
}

void UILostGarCtrl::TakeScreen(Stage stage) {
  stage_ = stage;
  isGasStation = true;
  Menu().giftCtrl->isCanOpen = false;
  HoldCar(true);
}

void UILostGarCtrl::ReleaseScreen() {
  stage_ = Stage::kDriving;
  isGasStation = false;
  Menu().giftCtrl->isCanOpen = true;
}

void UILostGarCtrl::ClosePopUp(Ref<GameObject> object, RectTransform& rect, CanvasGroup& group,
                               Stage stage) {
  ZoomOut(rect, group);
  // The object has to stay visible while it zooms out, so hiding waits. It happens only if the
  // caller has moved stage_ away from `stage` by then.
  CallAfterReal(kPopUpSeconds, [this, object, stage] {
    if (stage_ != stage) {  // Otherwise it has been opened again meanwhile.
      Hide(object);
    }
  });
}

void UILostGarCtrl::DeactiveCarRescue() {
  ClosePopUp(objCarRescue, *rectCarRescue, *cvCarRescue, Stage::kRescue);
}

void UILostGarCtrl::DeactiveGasStation(bool paidInCash) {
  // Set first, so that further taps on the pay buttons fail their kStation test and the pop-up may
  // be hidden.
  stage_ = Stage::kServing;
  DeactiveLosGas();
  ClosePopUp(objGasStation, *rectGasStation, *cvGasStation, Stage::kStation);
  // Queued with the same delay as the hide, so the refuelling starts once the pop-up has zoomed
  // out.
  CallAfterReal(kPopUpSeconds, [this, paidInCash] { StartRoutine(CallGasStation(paidInCash)); });
}

}  // namespace world
