/*
 * Passes presses on to the garage manager, a metal finish only from the callback given to the
 * interstitial call.
 */
#include "garage/workshop/widgets/workshop_buttons.h"

#include "core/ad_calls.h"
#include "garage/main_garage_manager.h"

namespace garage {

void MetallicButton::OnClick() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    tcs->colorToSet = metallicColor;
    tcs->metallic = metallic;
    mgm->paint.PreviewMetal(priceMultiplier);
  });
}

void PartSelector::OnClick() {
  // With neither flag set the last direction stays; with both, down wins.
  if (arrayUp || arrayDown) {
    mgm->showroom.currentDirection = arrayDown ? -1 : 1;
  }
  mgm->selector.SelectorArrow();
}

void TransparencySliderButton::OnPress() {
  mgm->customization.EnableShowCostCustomize();
}

}  // namespace garage
