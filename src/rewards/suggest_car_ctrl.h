// The pop-up that suggests a car which the player can afford, and leads to it in the showroom.
#pragma once

#include "world/prelude.h"

namespace rewards {

class SuggestCarCtrl : public Component {
 public:
  Ref<world::MenuController> menuCtrl;
  Ref<world::GamePlayManager> gpm;
  Ref<Animator> anim;  ///< "Close".
  bool isBuy = false;

  /// Presents the car that is in the preview rig, a second from now.
  void Open();
  void BuyNow() { Close(true); }
  void No() { Close(false); }
  /// Hides the pop-up if it is still waiting for an answer, and lets time run again.
  void Withdraw();

 private:
  void Appear();
  bool HoldsRig() const;
  void Close(bool buy);
  void Disable();

  Ref<GameObject> model_;  ///< Kept, because a gift or the quests may take the rig meanwhile.
  bool asking_ = false;
};

}  // namespace rewards
