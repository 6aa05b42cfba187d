/*
 * Runs the pause panel's opening, tab changes and closing. Each delayed step keeps its handle, so
 * that a later call can cancel it.
 */
#include "world/pause/pause_parent_ctrl.h"

#include "platform/tween/animator.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kClosingSeconds = 0.25f;

std::string Total(const char* suffix) {
  return FormatFixed(Prefs::GetFloat(CarKey(suffix)), 2);
}

}  // namespace

void PauseParentCtrl::Open() {
  // A panel that is still closing is put away first, or it would vanish under a stopped game.
  hiding_.Stop();
  SetActive(false);
  Hide(generalPopUp, settingPopUp);
  SetActive(true);
  bg->OpenAnim();
  imageBg->OpenAnim();
  anim->Play("Open");
  // Both pages are hidden at this point; the general one appears after the delay in `ShowTab`.
  General();
  driveText->text = Total(car_keys::kTotalDrive);
  driftText->text = Total(car_keys::kTotalDrift);
  jumpText->text = Total(car_keys::kTotalJump);
}

void PauseParentCtrl::ShowTab(bool general) {
  SetShown(generalButtonOn, general);
  SetShown(settingButtonOff, general);
  SetShown(generalButtonOff, !general);
  SetShown(settingButtonOn, !general);
  (general ? settingAnim : generalAnim)->Play("Close");
  // Drops a swap still waiting. Without this, choosing settings and then general 0.1 seconds later
  // would flash the settings page.
  switching_.Stop();
  // Counted in real time, because the game's time stands still while the panel is open.
  switching_ = CallAfterReal(kClosingSeconds, [this, general] {
    Hide(generalPopUp, settingPopUp);
    Show(general ? generalPopUp : settingPopUp);
  });
}

void PauseParentCtrl::Close() {
  // Otherwise a page could still appear in the closing panel.
  switching_.Stop();
  generalAnim->Play("Close");
  settingAnim->Play("Close");
  anim->Play("Close");
}

void PauseParentCtrl::DeactiveAnim() {
  bg->CloseAnim();
  imageBg->CloseAnim();
  hiding_ = CallAfter(kClosingSeconds, [this] { SetActive(false); });
}

}  // namespace world
