// Which rim or vinyl is selected, and the arrows that step through them.
#pragma once

#include "core/car/car_keepers.h"
#include "garage/prelude.h"

namespace garage {

class Selector : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  /// A value of `currentArrayNumberToRemember` that no selection equals.
  static constexpr int kNone = -1000;

  ObjectList currentShowingArray;  ///< The models to step through, when they are parts.
  int currentArrayNumber = 0;
  int currentArrayNumberToRemember = kNone;  ///< The vinyl that needs no install.

  Ref<Control> selectorUpArrow;
  Ref<Control> selectorDownArrow;
  Ref<GameObject> selectorDotsParent;
  ObjectList selectorDots;          ///< One for each entry of the open list.
  Ref<Transform> partSelectorDots;  ///< The mark on the selected one.
  int dotDistance = 115;
  AudioClipPtr visualSelectorClip;
  AudioClipPtr bodyPartsSelectorClip;

  /// One step in the garage's `currentDirection`, unless that would leave the list.
  void SelectorArrow();
  /// Disables the arrows that have nowhere to go.
  void DisableSelectorArrow();
  /// Makes `index` the selection, with the mark and the arrows to match.
  void Select(int index);

 private:
  bool StepsParts() const;
  int Count() const;
};

}  // namespace garage
