// The garage's slider: a filled image with its value written as a percentage.
#pragma once

#include "core/prelude.h"
#include "platform/ui/ui.h"

namespace garage {

class TuningColorSetter;

class SliderPercentage : public Control {
 public:
  /// `Softness` and `Tint` act on the colour picker; the others are only read by their owners.
  enum class typeOfSlider {
    Softness,
    Tint,
    Tuning,
    viewDistance,
    soundFx,
    music,
    arrow,
    steeringWheel,
    Tilt
  };

  /// A full tint slider leaves the windows just short of opaque.
  static constexpr float kTintPerAlpha = 1.1f;

  typeOfSlider _typeOfSlider = typeOfSlider::Tuning;
  Ref<TuningColorSetter> tuningColorSetter;
  Ref<Image> slider;     ///< Its fill is the value.
  Ref<Transform> thumb;  ///< Optional.
  Ref<Text> label;
  bool isVertical = false;
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  bool isDragging = false;

  SliderPercentage() { draggable = true; }

  void OnEventDown();
  void OnEventUp() { isDragging = false; }
  /// Redraws the label and the thumb from the fill, and previews the value if it is the picker's.
  void UpdateLabel();

  void OnPress(bool pressed) override { pressed ? OnEventDown() : OnEventUp(); }
  void Update() override;

 private:
  bool ActsOnPicker() const;
  void FollowPointer();
};

}  // namespace garage
