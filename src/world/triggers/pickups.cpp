/*
 * Handles a find in two steps. GeneralCash and DiamondCollect only put the offer on the claim
 * button and play a sound, without changing the balance. AddCash and AddDiamond pay it, and both
 * end in Settle, which shows the notice, closes the claim and saves.
 */
#include "world/triggers/pickups.h"

#include "platform/audio/audio_source.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/keys.h"
#include "world/menu_controller.h"

namespace world {
namespace {

constexpr float kNoticeScale = 5;
constexpr float kNoticeZoomSeconds = 0.5f;
constexpr float kNoticeSeconds = 1;

}  // namespace

void Pickups::GeneralCash(int cash) {
  mc.gamePlayParent->claim = Claim::cash;
  mc.gamePlayParent->OpenClaimButton();
  mc.gamePlayParent->cash = cash;
  mc.effectAudioSource->PlayOneShot(cashClip);
}

void Pickups::DiamondCollect(const std::string& diamondID) {
  mc.gamePlayParent->claim = Claim::diamod;
  mc.gamePlayParent->OpenClaimButton();
  mc.gamePlayParent->diamondID = diamondID;
  mc.effectAudioSource->PlayOneShot(diamondClip);
}

void Pickups::AddCash(int cash, int add) {
  // A find of 200 with `add` 2 shows and pays 400.
  generalCashLabel->text = FormatGrouped(cash * add);
  TheManager.cash += cash * add;
  Settle(generalCashParent, *generalCashPivot, &Pickups::DisableGeneralCash);
}

void Pickups::AddDiamond(const std::string& diamondID, int add) {
  // An ItemProperties whose type and ID complete the same key finds this 1 when it awakes and
  // destroys its object.
  Prefs::SetInt(TheManager.currentPlayerName + saved::kDiamondCollected + diamondID, 1);
  diamondBonussText->text = std::to_string(add);
  TheManager.diamond += add;
  Settle(diamondCollectParent, *diamondCollectPivot, &Pickups::DisableDiamond);
}

void Pickups::Settle(Ref<GameObject> notice, RectTransform& pivot, void (Pickups::*hide)()) {
  Show(notice);
  ZoomIn(pivot, *pivot.Get<CanvasGroup>(), kNoticeScale, kNoticeZoomSeconds);
  // The zoom takes the first half second, which leaves the notice at full size for the other half.
  mc.CallAfter(kNoticeSeconds, [this, hide] { (this->*hide)(); });
  mc.gamePlayParent->CloseClaim();
  // The callers have to change the balance before they call Settle, or the save would miss the
  // gain.
  TheManager.SaveMoney();
}

}  // namespace world
