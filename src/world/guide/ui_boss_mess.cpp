/*
 * Waits out a minute of driving, then slides in an invitation that can be taken for about five
 * seconds. `isSpan` marks the wait and `spawn_` the open invitation. One that runs out starts the
 * wait again; one that is taken or withdrawn leaves it stopped until `SetTime` is called.
 */
#include "world/guide/ui_boss_mess.h"

#include "world/game_play_manager.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace world {
namespace {

constexpr float kShownY = 285;
constexpr float kAwayY = 1000;
constexpr float kSlideSeconds = 0.3f;
constexpr float kOpenSeconds = 5;
constexpr double kSecondsPerMinute = 60;

}  // namespace

void UIBossMess::Start() {
  rectPopUp->SetAnchoredPosition({0, kAwayY});
  if (!InSeries()) {
    SetTime();
  }
}

void UIBossMess::Update() {
  const MenuController& mc = *MenuController::Instance;
  // These only hold the invitation back. The wall clock runs on, so a minute that passes during a
  // challenge brings it up right afterwards.
  if (!isSpan || Time::Scale() != 1 || mc.challenge.Busy() || mc.uiLostGas->isLostGas ||
      mc.uiLostGas->isGasStation) {
    return;
  }
  timeNow = Time::Now();
  m = timeNow.SecondsSince(timeLast) / kSecondsPerMinute;
  if (m > 1) {
    isSpan = false;
    Open();
  }
}

void UIBossMess::Open() {
  imageSlider->SetFillAmount(1);
  UiTweens::AnchorY(*rectPopUp, kShownY, kSlideSeconds).Real();
  // Starts after the slide, so it ends 5.3 s after opening, in real time.
  spawn_ = UiTweens::Fill(*imageSlider, 0, kOpenSeconds)
               .SetDelay(kSlideSeconds)
               .Real()
               .OnComplete([this] { ClosePopUpAuto(); });
}

void UIBossMess::Withdraw() {
  // Stops the countdown, whose end would restart the wait.
  spawn_.Kill();
  UiTweens::AnchorY(*rectPopUp, kAwayY, kSlideSeconds).Real();
}

void UIBossMess::CheckMess() {
  if (!std::exchange(isSpan, false)) {
    Withdraw();
  }
}

void UIBossMess::SetTime() {
  timeLast = Time::Now();
  isSpan = true;
}

void UIBossMess::MoreDetails() {
  // A second press finds the countdown gone and cannot draw another event.
  if (spawn_.Running()) {
    Withdraw();
    GamePlayManager::Instance->starters.RandomEvent();
  }
}

void UIBossMess::ClosePopUpAuto() {
  Withdraw();
  SetTime();
}

}  // namespace world
