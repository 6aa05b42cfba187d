/*
 * Turns a style, a colour or a height into a sprite. Faces and the ink on them come from one
 * table, so each ink is chosen with its ground; panels and cards share a plate whose lean depends
 * on their height.
 */
#include "content/ui/theme.h"

#include <array>

namespace content::ui {
namespace {

constexpr float kLongestRun = 26;  ///< Canvas units by which a tall plate's side may lean.

struct StyleColors {
  Color top;
  Color bottom;
  Color ink;
};

/// In the order of `Style`.
constexpr std::array<StyleColors, 6> kStyles{{
    {Color::Hex(0xff8a26), Color::Hex(0xf5401a), kWhite},
    {Color::Hex(0x2e3a5a, 0.94f), Color::Hex(0x161d31, 0.94f), kWhite},
    {Color::Hex(0x7bee72), Color::Hex(0x27b84e), Color::Hex(0x06260f)},
    {Color::Hex(0x7deaff), Color::Hex(0x1cabea), Color::Hex(0x04212f)},
    {Color::Hex(0xa56bff), Color::Hex(0x6530e0), kWhite},
    {Color::Hex(0xf5505a), Color::Hex(0xb81c34), kWhite},
}};

// Keeps the lean at 12 degrees up to a height of about 122, where the side has run 26 units; a
// panel 490 high leans about 3. With atan2 a height of zero needs no division and gives the full
// 12.
Sprite Plate(float height) {
  return Sprite::Slanted(std::min(kSlant, std::atan2(kLongestRun, height) * kRadToDeg), 8);
}

}  // namespace

Sprite Face(Style style) {
  // The enum's value is the row, so `Style` and kStyles have to change together.
  const StyleColors& colors = kStyles[static_cast<std::size_t>(style)];
  const Color rim = kWhite.WithAlpha(style == Style::kSecondary ? 0.2f : 0.3f);
  return Sprite::Slanted(kSlant, 8).Graded(colors.top, colors.bottom).Outlined(rim, 2);
}

Color InkOn(Style style) {
  return kStyles[static_cast<std::size_t>(style)].ink;
}

Sprite PanelSprite(float height) {
  return Plate(height)
      .Graded(kPanel.WithAlpha(0.91f), Lerp(kNight, kPanel, 0.25f).WithAlpha(0.93f))
      .Outlined(kHairline, 2);
}

Sprite CardSprite(float height) {
  return Plate(height).Graded(kMuted.WithAlpha(0.17f), kMuted.WithAlpha(0.09f));
}

Sprite BarSprite(Color color) {
  return Sprite::Slanted(kSlant * 2)
      .Graded(color, Lerp(color, kWhite, 0.3f), Sprite::Gradient::kAcross);
}

Sprite GlowSprite(Color color) {
  return Sprite::Circle().Graded(color, color.WithAlpha(0), Sprite::Gradient::kOutwards);
}

}  // namespace content::ui
