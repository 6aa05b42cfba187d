// The garage's rate-us pop-up.
#pragma once

#include "core/showing.h"
#include "platform/ui/ui.h"

namespace rewards {

class UiRateCtrl : public Component {
 public:
  Ref<CanvasGroup> cvMain;
  Ref<RectTransform> rectMain;
  Ref<GameObject> objRate;  ///< The stars and the two buttons.
  std::vector<Ref<CanvasGroup>> cvStars;
  std::vector<Ref<RectTransform>> rectStars;
  Ref<GameObject> objRateBtn;
  Ref<GameObject> objNotReally;
  Ref<GameObject> objThank;
  Ref<GameObject> objClose;

  void Appear();
  void Rate();
  void NotReally();
  void CloseBtn() { Disappear(); }
  void Disappear();

 private:
  bool open_ = false;
};

}  // namespace rewards
