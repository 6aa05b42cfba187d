/*
 * Builds a track with its caption and percentage, then puts the slider component on the track's
 * own object and hands it the fill, thumb, end points and label that it works with.
 */
#include "content/workshop/percent_slider.h"

#include "content/ui/kit.h"

namespace content {

garage::SliderPercentage& PercentSlider(ui::Node parent, const std::string& name,
                                        std::string caption, const Placement& place,
                                        garage::SliderPercentage::typeOfSlider type) {
  const ui::TrackParts track = ui::Track(parent, name, place);
  // Above the track, so that the slider is one object to show and hide.
  const Placement line{ui::kTopLeft, ui::kTopRight, ui::kBottom, {0, -4}, {-30, 40}};
  ui::Label(track.root, "caption", std::move(caption), line, ui::kSmall.Left().Sized(28));

  auto& slider = track.root.gameObject().Add<garage::SliderPercentage>();
  slider._typeOfSlider = type;
  slider.slider = track.fill;
  slider.thumb = track.thumb;
  slider.startPos = track.start;
  slider.endPos = track.end;
  // Caption and percentage share one strip, aligned to opposite ends, so a long caption would run
  // into the number.
  slider.label = ui::Label(track.root, name + "Label", "0%", line, ui::kCaption.Right());
  return slider;
}

}  // namespace content
