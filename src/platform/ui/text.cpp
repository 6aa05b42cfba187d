/*
 * Lays a label out afresh whenever it is drawn or measured. Fit finds the size and the line
 * breaks, and DrawLines places the icon and glyphs from them. DrawnSize uses the same Fit with the
 * widget's own size, so it agrees with Draw when the area is that rectangle.
 */
#include "platform/ui/text.h"

#include <limits>

#include "platform/ui/paint/flat_brush.h"
#include "platform/ui/paint/text_layout.h"

namespace platform {
namespace {

constexpr float kIconSize = 1.12f;  ///< Ems.
constexpr float kIconGap = 0.22f;
// Ems, with y up: at size 36 the shadow lies 1.26 to the right and 2.16 down.
constexpr Vec2 kShadowOffset{0.035f, -0.06f};
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 8;  ///< Canvas units.

struct FittedText {
  TextLayout layout;
  float size;

  Vec2 Size() const { return Vec2(layout.Width(), layout.Height()) * size; }
};

FittedText Fit(const Text& label, Vec2 room) {
  const float indent = label.icon.empty() ? 0 : kIconSize + (label.text.empty() ? 0 : kIconGap);
  for (float size = label.size;; size *= kShrinkStep) {
    // The layout counts in ems, so each smaller size gets more room per line and may break
    // differently.
    const float wrapWidth = label.wrap ? room.x / size : std::numeric_limits<float>::max();
    FittedText fitted{{label.text, label.font, label.tracking, wrapWidth, indent}, size};
    const bool fits = fitted.Size().x <= room.x && fitted.Size().y <= room.y;
    // Sizes run 36, 33.84, 31.81 and so on. The first one below the smallest size is accepted even
    // if it overflows, which ends the loop.
    if (fits || !label.shrinkToFit || size < kSmallestSize) {
      return fitted;
    }
  }
}

void DrawLines(const Text& label, const FittedText& fitted, FlatBrush& brush, const Rect& area,
               Color ink, Color iconInk) {
  // Both alignments count in halves of the spare room.
  const float across = static_cast<float>(label.align) / 2;
  // The enums' order gives 0, 0.5 or 1. A block 40 high in an area of 100, set in the middle,
  // starts 30 below the top.
  const float down = static_cast<float>(label.verticalAlign) / 2;
  const float size = fitted.size;
  const float top = area.max.y - (area.Size().y - fitted.Size().y) * down;
  for (std::size_t i = 0; i < fitted.layout.lines.size(); ++i) {
    const TextLayout::Line& line = fitted.layout.lines[i];
    const float left = area.min.x + (area.Size().x - line.width * size) * across;
    if (i == 0 && !label.icon.empty()) {
      // Takes the icon's centre. The indent is already part of the first line's width and glyph
      // positions, so the letters need no extra shift.
      brush.DrawIcon(label.icon, {left + kIconSize * size / 2, top - size / 2}, kIconSize * size,
                     iconInk);
    }
    for (const TextLayout::Glyph& glyph : line.glyphs) {
      const Vec2 pen{left + glyph.x * size, top - TextLayout::Baseline(i) * size};
      brush.DrawGlyph(label.font, glyph.index, pen, size, ink);
    }
  }
}

}  // namespace

Vec2 Text::DrawnSize() const {
  return Fit(*this, rect().Size()).Size();
}

void Text::Draw(FlatBrush& brush, const Rect& area) const {
  const FittedText fitted = Fit(*this, area.Size());
  // Drawn first so that the text covers it. Its alpha is multiplied by the text's, so both fade
  // together.
  if (shadow.a > 0) {
    const Vec2 offset = kShadowOffset * fitted.size;
    const Color shade = shadow.WithAlpha(shadow.a * color.a);
    DrawLines(*this, fitted, brush, {area.min + offset, area.max + offset}, shade, shade);
  }
  DrawLines(*this, fitted, brush, area, color, iconColor.WithAlpha(iconColor.a * color.a));
}

void SetTexts(const std::vector<Ref<Text>>& labels, const std::string& text) {
  for (const Ref<Text>& label : labels) {
    if (label) {
      label->text = text;
    }
  }
}

}  // namespace platform
