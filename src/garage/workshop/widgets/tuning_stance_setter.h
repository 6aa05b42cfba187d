// Holds the shown car at the stance of two sliders, for as long as their panel is shown.
#pragma once

#include "core/prelude.h"
#include "platform/ui/image.h"

namespace garage {

class TuningStanceSetter : public Component {
 public:
  Ref<Image> heightSlider;
  Ref<Image> camberSlider;
  float camberValue = 0;        ///< Degrees, as last applied.
  float heightValue = 0;        ///< Metres of suspension travel, as last applied.
  float camberMultiplier = 15;  ///< Degrees at a full slider.

  /// Sets the sliders from the car.
  void UpdateSliders();
  float Camber() const;
  float Height() const;

  void Update() override;
};

}  // namespace garage
