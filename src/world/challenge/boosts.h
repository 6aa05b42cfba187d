// The help that a diamond buys during a challenge.
#pragma once

#include "world/prelude.h"

namespace world {

class SliderDecreaseValueOverTime;

class Boosts : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<GameObject> extraTimeTrialButton;
  Ref<GameObject> extraTimeSmashButton;
  Ref<GameObject> nextCheckpointParkourButton;
  Ref<GameObject> doubleDriftButton;
  std::vector<Ref<Text>> diamondPriceLabels;  ///< One on each of those.
  Ref<Text> extraTimeTimeLabel;               ///< The seconds that a diamond buys.

  Ref<GameObject> extraTimeParent;  ///< The notice.
  /// Carries a `CanvasGroup`, and for a street show a `FadeTweener` and a `MoveTweener`.
  Ref<RectTransform> extraTimePivot;
  Ref<Text> extraTimeLabel;

  Ref<GameObject> doubleDriftParent;
  Ref<SliderDecreaseValueOverTime> doubleDriftSlider;
  TaskHandle doubleDriftCo;

  int eventBoostDiamond() const { return 1; }
  int ExtraSeconds() const;
  /// Shows that boost's button with its price.
  void Offer(Ref<GameObject> button);
  /// Hides every button, and ends a double drift.
  void PutAway();

  // Each does nothing without a diamond.
  void ExtraTime();
  void ExtraTimeSmash();
  void NextParkourCheckpoint();
  void DoubleDrift();
  void DisableExtraTimeParent() { Hide(extraTimeParent); }

 private:
  bool Pay();
  bool BuyTime();
  Routine DoubleDriftPoints();
  void EndDoubleDrift();
};

}  // namespace world
