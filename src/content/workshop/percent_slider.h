// The look of the garage's percentage sliders.
#pragma once

#include "content/ui/layout.h"
#include "garage/workshop/widgets/slider_percentage.h"

namespace content {

/// `place` is the track's, about 64 high; the caption and the percentage take 36 more above it.
garage::SliderPercentage& PercentSlider(ui::Node parent, const std::string& name,
                                        std::string caption, const Placement& place,
                                        garage::SliderPercentage::typeOfSlider type);

}  // namespace content
