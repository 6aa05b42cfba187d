// The pause panel, with a tab for the car's totals and one for the settings.
#pragma once

#include "core/flow/anim_dash.h"
#include "world/prelude.h"

namespace world {

class PauseParentCtrl : public Component {
 public:
  Ref<AnimDash> bg;
  Ref<AnimDash> imageBg;
  Ref<Animator> anim;  ///< "Open", and "Close", which ends in `DeactiveAnim`.

  // Each tab's button, selected and not.
  Ref<GameObject> generalButtonOn;
  Ref<GameObject> generalButtonOff;
  Ref<GameObject> settingButtonOn;
  Ref<GameObject> settingButtonOff;
  Ref<GameObject> generalPopUp;
  Ref<GameObject> settingPopUp;
  Ref<Animator> generalAnim;  ///< "Close"; so has the next.
  Ref<Animator> settingAnim;

  Ref<Text> driveText;
  Ref<Text> driftText;
  Ref<Text> jumpText;

  void Open();
  void General() { ShowTab(true); }
  void Setting() { ShowTab(false); }
  void Close();
  void DeactiveAnim();

 private:
  void ShowTab(bool general);

  TaskHandle switching_;
  TaskHandle hiding_;
};

}  // namespace world
