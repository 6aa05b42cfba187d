// The root of the driving screen: four groups that slide in and out, and the pickups' claim button.
#pragma once

#include "world/prelude.h"

namespace world {

/// Seconds after which the driving screen usually slides back in.
inline constexpr float kHudReturnDelay = 0.5f;

enum class Claim { cash, diamod };

class GamePlayParentCtrl : public Component {
 public:
  Ref<MenuController> menuCtrl;
  // Each rests at anchored (0, 0), and leaves by 600 units: down, up, left and right.
  Ref<RectTransform> controllerButton;
  Ref<RectTransform> performanceParent;
  Ref<RectTransform> leftTop;
  Ref<RectTransform> rightTop;

  Ref<GameObject> claimButtonObj;
  Ref<Animator> claimAnim;  ///< "Close".
  Ref<GameObject> claimDiamondIcon;
  Ref<GameObject> claimCashIcon;
  Ref<Image> claimSlider;
  Claim claim = Claim::cash;
  std::string diamondID;
  int cash = 0;
  bool isClaim = false;
  float time = 0;  ///< Seconds since the claim button opened.

  /// Puts the groups away, and slides them in after `delay` seconds.
  void Open(float delay);
  void StartAnim(float delay);
  void Close();

  /// Offers the pickup for three seconds, in place of one that is pending.
  void OpenClaimButton();
  /// Closes the button without paying.
  void CloseClaim();
  void DisableClaim() { Hide(claimButtonObj); }
  /// Pays three times over, for a rewarded ad.
  void ClaimBonuss();

  void Update() override;

 private:
  /// Each group with the place it leaves for.
  std::array<std::pair<Ref<RectTransform>, Vec2>, 4> Groups() const;
  void Pay(int times);

  TaskHandle hiding_;
};

/// A score pop-up: showing it plays its own animation, and its "Close" clip ends in `Desable`.
class AnimPopUpInGameCtrl : public Component {
 public:
  Ref<Animator> anim;

  void Open() { SetActive(true); }
  void Close();
  void Desable();

 private:
  TaskHandle overdue_;
};

}  // namespace world
