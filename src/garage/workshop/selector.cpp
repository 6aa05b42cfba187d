/*
 * Keeps one index for two lists: the rim models in the parts menu, the open family's textures
 * otherwise. Arrow steps and direct picks both go through `Select`, which moves the mark and
 * refreshes the arrows; previewing and pricing follow, because they read the new index.
 */
#include "garage/workshop/selector.h"

#include "garage/main_garage_manager.h"

namespace garage {
namespace {

constexpr float kMarkSeconds = 0.5f;
constexpr float kPartClickVolume = 0.6f;

}  // namespace

void Selector::SelectorArrow() {
  const int next = currentArrayNumber + mgm.showroom.currentDirection;
  if (next < 0 || next >= Count()) {
    return;
  }
  Select(next);
  if (StepsParts()) {
    mgm.clickAudioSource->PlayOneShot(bodyPartsSelectorClip, kPartClickVolume);
    mgm.wheels.UpdateShowingRim();
    mgm.wheels.PriceSelectedRim();
  } else {
    mgm.clickAudioSource->PlayOneShot(visualSelectorClip);
    mgm.styling.UpdateShowingTexture();
  }
  mgm.customization.ShowPending(StepsParts() || next != currentArrayNumberToRemember);
}

void Selector::DisableSelectorArrow() {
  // When bounded, a list of five disables the up arrow at index 4 and the down arrow at index 0;
  // an empty list disables both.
  const bool bounded = StepsParts() || IsShown(selectorUpArrow);
  selectorUpArrow->interactable = !bounded || currentArrayNumber < Count() - 1;
  selectorDownArrow->interactable = !bounded || currentArrayNumber > 0;
}

void Selector::Select(int index) {
  currentArrayNumber = index;
  Tweens::MoveLocalAxis(*partSelectorDots, 1, static_cast<float>(index * dotDistance), kMarkSeconds)
      .Replacing("mark");
  DisableSelectorArrow();
}

bool Selector::StepsParts() const {
  return mgm.menus.currentTuningType == menu::kParts;
}

int Selector::Count() const {
  return static_cast<int>(StepsParts() ? currentShowingArray.size()
                                       : mgm.styling.currentShowingTextures.size());
}

}  // namespace garage
