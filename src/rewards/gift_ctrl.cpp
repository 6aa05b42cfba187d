/*
 * Turns the distance driven in all into gifts, one after another. While the bar fills, `Update`
 * compares the distance with the next target; once it is reached, the box opens in slow motion, a
 * picture of the gift slides in, and after a pause the claim pop-up stops the game. `stage_`
 * follows this path and decides which button presses count. A reveal that is put off goes back to
 * filling with the same gift, while a claim or a refusal moves `numOfGift` on, saves it and lets
 * time run again.
 */
#include "rewards/gift_ctrl.h"

#include "core/ad_calls.h"
#include "core/keys.h"
#include "core/records/data_game_manager.h"
#include "core/save/saved_values.h"
#include "platform/tween/animator.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"

namespace rewards {
namespace {

enum class Kind { kCar, kVinyl, kRim };

struct Gift {
  float km;
  Kind kind;
  // Points to the member and not to its text, so the table can be constant while the ids are set
  // on each object.
  std::string GiftCtrl::*id;
};

constexpr std::array<Gift, 5> kGifts = {{
    {1, Kind::kCar, &GiftCtrl::idCarRw1},
    {5, Kind::kVinyl, &GiftCtrl::idSkin},
    {10, Kind::kCar, &GiftCtrl::idCarRw2},
    {15, Kind::kRim, &GiftCtrl::idWheel},
    {20, Kind::kCar, &GiftCtrl::idCarRw3},
}};

constexpr float kRevealTimeScale = 0.2f;

// Canvas units.
constexpr Vec2 kBarPlace{0, -162.5f};
constexpr Vec2 kCarPlace{25, -25};
constexpr Vec2 kCarSize{400, 400};
constexpr Vec2 kRimPlace{0, -50};
constexpr Vec2 kRimSize{350, 350};
constexpr float kAway = 1000;
constexpr float kPictureX = -6.5f;
constexpr float kTitleY = 410;
constexpr float kClaimY = -230;
constexpr float kNoThanksY = -310;

// Seconds of real time.
constexpr float kPictureSlide = 0.5f;
constexpr float kPictureShown = 2;
constexpr float kRevealClosing = 1;
constexpr float kClaimAt = 0.2f;
constexpr float kNoThanksAt = 0.7f;

// Counts from 1, so 5 is the last entry; 0 or 6 makes `at` throw.
const Gift& GiftNumber(int number) {
  return kGifts.at(number - 1);
}

PreviewRig& Rig() {
  return world::GamePlayManager::Instance->preview;
}

// Runs in real time because the claim pop-up stands at time scale 0, where a slide in game time
// would never move.
Tween SlideY(RectTransform& rect, float y, float delay = 0) {
  return UiTweens::AnchorY(rect, y, kPopUpSeconds).SetDelay(delay).Real().Replacing("slide");
}

/// In game time, at the present time scale.
Tween SlidePicture(RectTransform& rect, CanvasGroup& group, float x, float alpha, float delay) {
  // Multiplying by the scale cancels the slow motion: at 0.2 the half second becomes 0.1 of game
  // time, which still lasts half a second for the player.
  const float seconds = kPictureSlide * Time::Scale();
  const auto timed = [delay](Tween tween) {
    return tween.SetEase(Ease::kInOutBack).SetDelay(delay * Time::Scale()).Replacing("picture");
  };
  timed(UiTweens::Fade(group, alpha, seconds));
  return timed(UiTweens::AnchorX(rect, x, seconds));
}

}  // namespace

bool GiftCtrl::HasGiftsLeft() const {
  return numOfGift <= std::ssize(kGifts);
}

void GiftCtrl::OpenGift() {
  if (menuCtrl->challenge.isEvent) {
    return;
  }
  SetActive(true);
  barParentRect->SetAnchoredPosition(kBarPlace);
  kmTarget = GiftNumber(numOfGift).km;
  // False once a gift was put off, as the stage is back at filling; `Update` then finds the target
  // still reached and opens the box again.
  isOpenGift = IsPresenting();
  kmDrive = menuCtrl->statistics.startedDriveKM;
}

void GiftCtrl::Update() {
  kmCurrent = kmDrive + menuCtrl->statistics.driveKM;
  kmCurrentTxt->text = FormatFixed(kmCurrent, 2, 2);
  kmTargetTxt->text = FormatFixed(kmTarget, 1, 2);
  barRect->SetAnchoredX(
      Lerp(startBar->AnchoredPosition().x, endBar->AnchoredPosition().x, kmCurrent / kmTarget));
  // Opening slows time to a fifth, which would set a stopped game going again. It would also
  // cover the buttons of an offer that is counting down to its fee.
  const bool free = Time::Scale() > 0 && !menuCtrl->offer.IsOpen();
  if (kmCurrent >= kmTarget && !isOpenGift && isCanOpen && free) {
    isOpenGift = true;
    barRect->SetAnchoredPosition(endBar->AnchoredPosition());
    OpenBox();
  }
}

void GiftCtrl::OpenBox() {
  stage_ = Stage::kRevealing;
  barAnim->Play("OpenBox");
  // Has to come before `OpenReward`, which works out its slide and pause from the scale in force
  // at that moment.
  Time::SetScale(kRevealTimeScale);
  OpenReward();
}

void GiftCtrl::OpenReward() {
  Show(rwObj, bg);
  numOfCarRw = numOfGift;
  const Gift& gift = GiftNumber(numOfGift);
  // A vinyl or rim goes on the car in use. `Grant` reads this id later to choose whose keys it
  // writes.
  TheManager.idCarRw = gift.kind == Kind::kCar ? this->*gift.id : TheManager.currentCarID;
  if (gift.kind == Kind::kRim) {
    Rig().CreatWheelUI(idWheel);
  } else {
    Rig().CreatCarUI(DataGameManager::Instance->dataCarManager->GetCar(TheManager.idCarRw), false,
                     gift.kind == Kind::kVinyl ? idSkin : kBareVinyl);
  }
  rectImageCar->SetSize(gift.kind == Kind::kRim ? kRimSize : kCarSize);
  rectImageCar->SetAnchoredPosition(gift.kind == Kind::kRim ? kRimPlace : kCarPlace);

  imageRwAlpha->alpha = 0;
  imageRwRect->SetAnchoredX(kAway);
  // The picture waits 0.5 s, slides for 0.5 s and stays for 2 s, so the claim pop-up is set going
  // about 3 real seconds after the reveal.
  SlidePicture(*imageRwRect, *imageRwAlpha, kPictureX, 1, kPictureSlide).OnComplete([this] {
    unlocking_ = CallAfter(kPictureShown * Time::Scale(), [this] { Unlock(); });
  });
}

void GiftCtrl::Unlock() {
  isUnlock = true;
  CloseReward();
}

void GiftCtrl::Later() {
  // Putting it off lets time run again, which it must not under a screen that stopped the game.
  if (stage_ == Stage::kRevealing && Time::Scale() != 0) {
    // Once the picture has arrived an unlock is pending; left running, it would set `isUnlock`
    // again and close the reveal a second time.
    unlocking_.Stop();
    isUnlock = false;
    CloseReward();
  }
}

void GiftCtrl::CloseReward() {
  // Leaving `kRevealing` at once makes a further press of `Later` do nothing while the panel
  // closes.
  stage_ = Stage::kClosingReveal;
  rwAnim->Play("Close");
  SlidePicture(*imageRwRect, *imageRwAlpha, -kAway, 0, 0);
  CallAfter(kRevealClosing * Time::Scale(), [this] { DisableReward(); });
}

void GiftCtrl::DisableReward() {
  Hide(rwObj);
  // The backdrop stays up on this path, since the claim pop-up follows directly; only a gift put
  // off hides it and restores normal speed.
  if (isUnlock) {
    OpenClaimCar();
    return;
  }
  stage_ = Stage::kFilling;
  Hide(bg);
  barAnim->Play("CloseBox");
  Time::SetScale(1);
}

void GiftCtrl::OpenClaimCar() {
  stage_ = Stage::kClaiming;
  Time::SetScale(0);
  Show(objClaim, animDash);
  rectItemCar->SetLocalScale(0);
  rectTitle->SetAnchoredPosition({0, kAway});
  rectClaimBtn->SetAnchoredPosition({0, -kAway});
  rectNothankBtn->SetAnchoredPosition({0, -kAway});
  animDash->OpenAnim();
  animDash->CloseAnim();
  Tweens::Scale(*rectItemCar, 1, kPopUpSeconds).SetDelay(kClaimAt).Real();
  SlideY(*rectTitle, kTitleY, kClaimAt);
  SlideY(*rectClaimBtn, kClaimY, kClaimAt);
  SlideY(*rectNothankBtn, kNoThanksY, kNoThanksAt);
}

void GiftCtrl::ClaimAds() {
  if (stage_ != Stage::kClaiming) {
    return;
  }
  ShowRewardVideo(AdsRwPos::processbar, [this] {
    // The stage is checked again because the video ends later; after the first payment it is
    // `kLeaving`, so a repeated callback grants nothing.
    if (stage_ == Stage::kClaiming) {
      stage_ = Stage::kLeaving;
      // `Grant` looks the gift up by `numOfGift`, so `Advance` must come after it or the next gift
      // would be paid.
      menuCtrl->garageReturn.GoBackGaraWithCheckPoint(Grant(), true);
      Advance();
    }
  });
}

OpenGaraWith GiftCtrl::Grant() const {
  const std::string& id = TheManager.idCarRw;
  switch (GiftNumber(numOfGift).kind) {
    case Kind::kVinyl:
      Prefs::SetString(id + car_keys::kCurrentVinylType, "Plain");
      Prefs::SetString(id + car_keys::kCurrentVinylName, idSkin);
      SetColor(id + car_keys::kCurrentVinylColor, kWhite);
      return OpenGaraWith::showSkin;
    case Kind::kRim:
      Prefs::SetString(id + car_keys::kCurrentTireSizeID, "040");
      Prefs::SetString(id + car_keys::kCurrentTireType, "Standard");
      Prefs::SetString(id + car_keys::kCurrentRimID, idWheel);
      return OpenGaraWith::showWheel;
    case Kind::kCar:
      break;
  }
  // A car already owned skips `SetCar`, but still becomes the current car below.
  if (!OwnsCar(id)) {
    DataGameManager::Instance->dataCarManager->SetCar(id);
  }
  Prefs::SetInt(id, 1);
  Prefs::SetString(keys::kCurrentCarID, id);
  return OpenGaraWith::showCarRw;
}

void GiftCtrl::NoThank() {
  if (stage_ != Stage::kClaiming) {
    return;
  }
  ShowInterstial(PositionAds::gameplay_claim_progess_bar, [this] {
    stage_ = Stage::kLeaving;
    Tweens::Scale(*rectItemCar, 0, kPopUpSeconds).Real();
    SlideY(*rectTitle, kAway);
    SlideY(*rectClaimBtn, -kAway);
    SlideY(*rectNothankBtn, -kAway).OnComplete([this] { FinishPassingUp(); });
  });
}

void GiftCtrl::FinishPassingUp() {
  barAnim->Play("CloseBox");
  Hide(objClaim, rwObj, bg);
  // Raises the number before the check below, so a gift passed up is not offered again. After gift
  // 5 it is 6, and the bar is hidden instead of looking up a sixth target.
  Advance();
  if (HasGiftsLeft()) {
    kmTarget = GiftNumber(numOfGift).km;
  } else {
    SetActive(false);
  }
  stage_ = Stage::kFilling;
  // Lets `Update` open the box for the new target.
  isOpenGift = false;
  Rig().DestroyCar();
}

void GiftCtrl::Advance() {
  Prefs::SetInt(keys::kGift, ++numOfGift);
  Time::SetScale(1);
}

}  // namespace rewards
