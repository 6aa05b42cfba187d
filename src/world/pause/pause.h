// Stopping the game behind the pause screen, and going on.
#pragma once

#include "world/prelude.h"

namespace world {

class PauseParentCtrl;

class Pause : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<PauseParentCtrl> pauseParent;
  // The screen's three sets of buttons.
  Ref<GameObject> pauseFreeroamParent;
  Ref<GameObject> pauseChallangeParent;
  Ref<GameObject> pauseDriveModeParent;
  bool paused = false;
  TaskHandle freezeFrameCo;

  void PauseGame();
  void PlayGame();
  /// Goes on driving after a shop's prompt.
  void CloseMarketAsk();
  /// Shows the buttons for a challenge, which differ in a series, or those for free roam.
  void ShowVariant(bool inChallenge);
};

}  // namespace world
