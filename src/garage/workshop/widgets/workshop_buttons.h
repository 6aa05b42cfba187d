// The small controls of the customisation screens that call into the garage.
#pragma once

#include "core/prelude.h"
#include "platform/ui/ui.h"

namespace garage {

class MainGarageManager;
class TuningColorSetter;

/// One metal finish.
class MetallicButton : public Button {
 public:
  Ref<MainGarageManager> mgm;
  Ref<TuningColorSetter> tcs;
  Color metallicColor;
  float metallic = 0;
  int priceMultiplier = 1;

  void OnClick() override;
};

/// An arrow that steps through the rims or the vinyls.
class PartSelector : public Button {
 public:
  Ref<MainGarageManager> mgm;
  bool arrayUp = false;
  bool arrayDown = false;

  void OnClick() override;
};

/// On the tint slider.
class TransparencySliderButton : public Component {
 public:
  Ref<MainGarageManager> mgm;

  void OnPress();
};

}  // namespace garage
