// The tyre sizes in seven steps, and the panel on which one is chosen.
#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "platform/ui/slider.h"

namespace garage {

inline constexpr int kLastRimSizeLevel = 6;

/// Step 0 is the smallest rim in the tallest tyre. What is not listed counts as the middle step.
std::string getTireSizeID(int rimSizeLevel);
int getRimSizeLevel(std::string_view tireSizeID);

class RimSizeParentCtrl : public Component {
 public:
  Ref<RectTransform> rec;
  Ref<Slider> rimSizeSlider;
  int countOfRimSize = 0;  ///< The step shown when it opened.
  float x = 0;             ///< The step chosen at the last release.

  void Open();
  void Close();
  void Disable();
  /// Snaps the slider to the nearest step.
  void PointUpSlider();
  void ShowStep(int step);

 private:
  Tween SlideTo(float anchoredX);
};

}  // namespace garage
