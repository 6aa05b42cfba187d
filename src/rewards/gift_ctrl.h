// The gift box: five gifts at milestones of the distance driven in all.
// The reveal panel, its backdrop and the claim pop-up must not lie under the box's own object,
// which other screens hide.
#pragma once

#include "core/flow/anim_dash.h"
#include "world/prelude.h"

namespace rewards {

class GiftCtrl : public Component {
 public:
  Ref<world::MenuController> menuCtrl;
  std::string idCarRw1;
  std::string idCarRw2;
  std::string idCarRw3;
  std::string idSkin;   ///< A plain vinyl.
  std::string idWheel;  ///< A rim.

  Ref<RectTransform> barParentRect;  ///< Put at anchored (0, -162.5).
  Ref<Text> kmCurrentTxt;
  Ref<Text> kmTargetTxt;
  Ref<RectTransform> barRect;  ///< The marker, which moves between the next two.
  Ref<RectTransform> startBar;
  Ref<RectTransform> endBar;
  Ref<Animator> barAnim;  ///< "OpenBox" and "CloseBox".

  Ref<GameObject> rwObj;  ///< The reveal panel.
  Ref<GameObject> bg;
  Ref<Animator> rwAnim;  ///< "Close".
  Ref<RectTransform> rectImageCar;
  Ref<CanvasGroup> imageRwAlpha;
  Ref<RectTransform> imageRwRect;  ///< Comes from anchored x 1000 to -6.5, and leaves for -1000.

  Ref<GameObject> objClaim;
  Ref<AnimDash> animDash;
  Ref<RectTransform> rectTitle;  ///< Comes to anchored y 410.
  Ref<RectTransform> rectItemCar;
  Ref<RectTransform> rectClaimBtn;    ///< To -230.
  Ref<RectTransform> rectNothankBtn;  ///< To -310.

  int numOfGift = 1;   ///< The next gift, from 1; beyond 5 there is none.
  int numOfCarRw = 0;  ///< The gift that was revealed last.
  float kmCurrent = 0;
  float kmTarget = 0;
  float kmDrive = 0;        ///< The lifetime distance when the scene opened.
  bool isOpenGift = false;  ///< The box has opened for this target.
  bool isUnlock = false;    ///< The reveal ends in the claim pop-up.
  bool isCanOpen = true;    ///< Cleared while another screen has the player.

  bool HasGiftsLeft() const;
  /// From the opening of the box until the gift is claimed, passed up or put off.
  bool IsPresenting() const { return stage_ != Stage::kFilling; }

  /// Shows the bar, except during a challenge. A gift that was put off opens again.
  void OpenGift();
  void Later();
  void ClaimAds();
  void NoThank();

  void Update() override;

 private:
  enum class Stage { kFilling, kRevealing, kClosingReveal, kClaiming, kLeaving };

  void OpenBox();
  void OpenReward();
  void Unlock();
  void CloseReward();
  void DisableReward();
  void OpenClaimCar();
  /// Writes the gift's keys, and tells what the garage should open with.
  OpenGaraWith Grant() const;
  void Advance();
  void FinishPassingUp();

  Stage stage_ = Stage::kFilling;
  TaskHandle unlocking_;
};

}  // namespace rewards
