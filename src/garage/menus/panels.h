// The garage's animated panels and pop-ups.
#pragma once

#include "core/flow/anim_dash.h"
#include "garage/prelude.h"
#include "platform/tween/animator.h"

namespace garage {

/// A panel whose animator has the clips "Open" and "Close".
class AnimatedPanel : public Component {
 public:
  Ref<Animator> anim;

  void Close() { anim->Play("Close"); }
  void Desable() { SetActive(false); }
};

/// The car-select panel.
class SelectParentCtrl : public AnimatedPanel {
 public:
  Ref<GameObject> lArrow;
  Ref<GameObject> rArrow;

  void Open();
  void Close();
};

class PerformanceBarsCtrl : public AnimatedPanel {
 public:
  /// Shows it, even in the middle of closing.
  void Open();
  void OpenMainToUpgrade() { anim->Play("MainToUpgrade"); }
  void OpenUpgradeToMain() { anim->Play("UpgradeToMain"); }
  void Disable() { Desable(); }
};

/// Asks before a car or a customisation is paid for.
class ConfirmationParentCtrl : public AnimatedPanel {
 public:
  // Two flashes that sweep over it on a yes.
  Ref<AnimDash> image_1;
  Ref<AnimDash> image_2;

  /// Shows it too.
  void Open();
  void CloseNotBuy();
  void CloseBuy();

 private:
  void CloseFor(float seconds);

  TaskHandle hiding_;
};

class PurchasedParentCtrl : public AnimatedPanel {
 public:
  Ref<AnimDash> bg;

  void Open() { bg->OpenAnim(); }
};

/// Tells of the diamonds that an ad has paid.
class RewardedAdSuccesCtrl : public AnimatedPanel {
 public:
  Ref<AnimDash> bg;
  Ref<AnimDash> image_1;
  Ref<AnimDash> image_2;

  void Open();
};

}  // namespace garage
