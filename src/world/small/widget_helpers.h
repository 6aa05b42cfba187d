// Components that scale, fade or drain a widget by themselves.
#pragma once

#include "core/prelude.h"
#include "platform/ui/ui.h"

namespace world {

/// Enlarges a background on screens that are taller than 16:9.
class ScalerBG : public Component {
 public:
  void Start() override;
};

/// Fades its widget in.
class AlphaFaderClose : public Component {
 public:
  Ref<Graphic> widget;
  float value = 0;
  float duration = 1;  ///< Seconds.

  void Awake() override { value = 0; }
  void Update() override;
};

/// Fades its widget out, and then destroys its own object.
class StartAlphaFaderUpdate : public Component {
 public:
  Ref<Graphic> widget;
  float value = 1;
  float duration = 1;  ///< Seconds.

  void Awake() override { value = 1; }
  void Update() override;
};

class SliderDecreaseValueOverTime : public Component {
 public:
  Ref<Image> slider;
  float time = 1;  ///< Seconds from full to empty.

  void Update() override { slider->SetFillAmount(slider->FillAmount() - Time::Delta() / time); }
};

}  // namespace world
