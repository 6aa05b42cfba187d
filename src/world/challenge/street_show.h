// The points for smashing boxes.
#pragma once

#include "world/prelude.h"

namespace world {

class StreetShow : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<GameObject> smashParent;
  Ref<Text> smashLabel;
  AudioClipPtr boxImpactClip;
  int smashPoints = 0;      ///< Since the scene opened.
  int tempSmashPoints = 0;  ///< Of the run of hits that is showing.

  void StreetShowPointUp(int point);
  void StreetShowPointDown(int point) { StreetShowPointUp(-point); }
  void SetStreetShowSliderValue() {}

 private:
  Routine SmashPointsCoroutine();

  TaskHandle closing_;
};

}  // namespace world
