/*
 * While pressed, the pointer's place between two end points sets the fill on each Update, and the
 * label and thumb are redrawn from it. Softness and tint sliders also write their value into the
 * colour picker and have it apply its colour.
 */
#include "garage/workshop/widgets/slider_percentage.h"

#include "garage/workshop/widgets/tuning_color_setter.h"

namespace garage {

void SliderPercentage::OnEventDown() {
  isDragging = true;
  FollowPointer();
  if (ActsOnPicker()) {
    tuningColorSetter->onEdit();
  }
}

void SliderPercentage::UpdateLabel() {
  const float fill = slider->FillAmount();
  label->text = fmt::format("{}%", RoundToInt(fill * 100));
  if (thumb) {
    thumb->SetPosition(Mix(startPos->Position(), endPos->Position(), fill));
  }
  if (!ActsOnPicker()) {
    return;
  }
  if (_typeOfSlider == typeOfSlider::Softness) {
    tuningColorSetter->softness = fill;
  } else {
    // A full slider gives an alpha of 1 / 1.1, about 0.91.
    tuningColorSetter->transparency = fill / kTintPerAlpha;
  }
  tuningColorSetter->ApplyColor();
}

void SliderPercentage::Update() {
  if (isDragging) {
    FollowPointer();
  }
}

bool SliderPercentage::ActsOnPicker() const {
  return _typeOfSlider == typeOfSlider::Softness || _typeOfSlider == typeOfSlider::Tint;
}

void SliderPercentage::FollowPointer() {
  const int axis = isVertical ? 1 : 0;
  slider->SetFillAmount(
      InverseLerp(startPos->Position()[axis], endPos->Position()[axis], PointerInWorld()[axis]));
  UpdateLabel();
}

}  // namespace garage
