/*
 * Paints both gradients as hard-edged boxes whose colours are blended between their corners, so a
 * box must not span more than a straight-line change.
 */
#include "platform/ui/color_picker.h"

#include "platform/ui/paint/flat_brush.h"

namespace platform {
namespace {

constexpr float kHueSectors = 6;  ///< Within each, the colour changes in a straight line.

Color PureHue(float hue) {
  return HsbColor{hue, 1, 1}.ToColor();
}

}  // namespace

void ColorSquare::Draw(FlatBrush& brush, const Rect& area) const {
  brush.FillBox({area, color, PureHue(hue) * color, Sprite::Gradient::kAcross});
  // Must come second: it lies over the hue, clear at the top and darkening to black at the bottom.
  brush.FillBox({area, kClear, kBlack * color, Sprite::Gradient::kDown});
}

void HueBar::Draw(FlatBrush& brush, const Rect& area) const {
  for (float sector = 0; sector < kHueSectors; ++sector) {
    const float first = sector / kHueSectors;
    const float last = (sector + 1) / kHueSectors;
    brush.FillBox({{area.At({first, 0}), area.At({last, 1})},
                   PureHue(first) * color,
                   PureHue(last) * color,
                   Sprite::Gradient::kAcross});
  }
}

}  // namespace platform
