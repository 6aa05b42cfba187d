// The look of every screen: its colours, its lettering and its shapes.
#pragma once

#include "content/prelude.h"
#include "platform/ui/ui.h"

namespace content::ui {

inline constexpr Color kAccent = Color::Hex(0xff5a1c);
inline constexpr Color kAccentLight = Color::Hex(0xff9a2e);
inline constexpr Color kCash = Color::Hex(0x58e06a);
inline constexpr Color kDiamond = Color::Hex(0x45dcff);
inline constexpr Color kAd = Color::Hex(0xb48cff);
inline constexpr Color kGold = Color::Hex(0xffcf3a);
inline constexpr Color kDanger = Color::Hex(0xff3d4a);
inline constexpr Color kMuted = Color::Hex(0x9daac4);  ///< Lettering that matters less.
inline constexpr Color kNight = Color::Hex(0x0a0e19);  ///< The darkest ground.
inline constexpr Color kPanel = Color::Hex(0x182036);
inline constexpr Color kHairline = kWhite.WithAlpha(0.14f);

inline constexpr float kSlant = 12;   ///< Degrees, as the italics lean.
inline constexpr float kMargin = 32;  ///< Canvas units from the screen's edge.
inline constexpr Vec2 kButtonSize{340, 96};

inline constexpr const char* kCashIcon = "cash-multiple";
inline constexpr const char* kDiamondIcon = "diamond";
inline constexpr const char* kAdIcon = "play-circle";

struct TextStyle {
  Font font = Font::kBoldItalic;
  float size = 36;
  Color color = kWhite;
  Align align = Align::kCenter;
  float tracking = 0;
  bool wrap = false;
  bool shadow = false;

  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::kLeft); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::kRight); }
  constexpr TextStyle Sized(float units) const { return With(&TextStyle::size, units); }
  constexpr TextStyle Colored(Color ink) const { return With(&TextStyle::color, ink); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
  /// For lettering straight over the scene.
  constexpr TextStyle Shadowed() const { return With(&TextStyle::shadow, true); }

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle copy = *this;
    copy.*field = value;
    return copy;
  }
};

inline constexpr TextStyle kTitle{.size = 96, .shadow = true};
inline constexpr TextStyle kHeading{.size = 56, .tracking = 0.01f};
inline constexpr TextStyle kCaption{.size = 38, .tracking = 0.02f};
inline constexpr TextStyle kBody{.font = Font::kRegular, .size = 38, .wrap = true};
inline constexpr TextStyle kSmall{Font::kBold, 26, kMuted, Align::kCenter, 0.07f};

/// What a control is for, which decides its colours.
enum class Style { kPrimary, kSecondary, kCash, kDiamond, kAd, kDanger };

/// The face of a button or a tag.
Sprite Face(Style style);
/// Lettering and icons on that face.
Color InkOn(Style style);
/// Dark and translucent. The taller it is, the less it leans.
Sprite PanelSprite(float height);
/// A lighter plate for a row or a tile inside a panel.
Sprite CardSprite(float height);
/// The lit part of a bar.
Sprite BarSprite(Color color);
/// A soft round light that fades to nothing.
Sprite GlowSprite(Color color);

}  // namespace content::ui
