/*
 * Waits a second, then slows the game and asks whether the player wants the suggested car. The
 * preview rig is shared, so the chosen model is remembered and its car put back if something else
 * has replaced it. Each way out restores the time scale, and a yes leads on to the garage.
 */
#include "rewards/suggest_car_ctrl.h"

#include "core/car/stock_car_properties.h"
#include "platform/tween/animator.h"
#include "rewards/gift_ctrl.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"

namespace rewards {
namespace {

constexpr float kOpeningDelay = 1;
constexpr float kClosingSeconds = 0.55f;
constexpr float kSuggestionTimeScale = 0.2f;

}  // namespace

void SuggestCarCtrl::Open() {
  // `listCar` must not be empty; `CheckSuggestCar` has to have returned true.
  model_ = gpm->preview.listCar.back();
  CallAfter(kOpeningDelay, [this] { Appear(); });
}

void SuggestCarCtrl::Appear() {
  if (menuCtrl->giftCtrl->IsPresenting() || menuCtrl->offer.IsOpen()) {
    // The suggestion is dropped for this visit; its car must not keep the rig's camera running.
    if (HoldsRig()) {
      gpm->preview.DestroyCar();
    }
    return;
  }
  if (!HoldsRig()) {
    gpm->preview.CreatCarUI(model_, true, kBareVinyl);
  }
  Time::SetScale(kSuggestionTimeScale);
  asking_ = true;
  SetActive(true);
}

bool SuggestCarCtrl::HoldsRig() const {
  const PreviewRig& rig = gpm->preview;
  // The rig holds a copy of the model, so the two are matched by car id and not by reference.
  return rig.car && rig.IDCarSuggest() == model_->Get<StockCarProperties>()->carID;
}

void SuggestCarCtrl::Withdraw() {
  if (std::exchange(asking_, false)) {
    Time::SetScale(1);
    SetActive(false);
  }
}

void SuggestCarCtrl::Close(bool buy) {
  if (!std::exchange(asking_, false)) {
    return;
  }
  isBuy = buy;
  // Normal speed comes back before the delay is set. At a scale of 0.2, 0.55 game seconds would
  // last 2.75 real ones.
  Time::SetScale(1);
  anim->Play("Close");
  CallAfter(kClosingSeconds, [this] { Disable(); });
}

void SuggestCarCtrl::Disable() {
  if (HoldsRig()) {
    gpm->preview.DestroyCar();
  }
  SetActive(false);
  if (isBuy) {
    TheManager.idCarSuggest = model_->Get<StockCarProperties>()->carID;
    menuCtrl->garageReturn.GoBackGaraWithCheckPoint(OpenGaraWith::showCarSuggest, true);
  }
}

}  // namespace rewards
