// Colours as people pick them: sRGB, each channel 0..1, alpha not premultiplied.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/math/math.h"

namespace platform {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255,
            static_cast<float>((rgb >> 8) & 0xff) / 255, static_cast<float>(rgb & 0xff) / 255,
            alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker or lighter by `factor`, with the same alpha.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) { return x + y * -1; }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color x, float k) { return x * Color{k, k, k, k}; }
};

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1};

inline Color Lerp(Color a, Color b, float t) {
  return Mix(a, b, Clamp01(t));
}

/// A colour in four bytes, as textures and vertices hold it.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  Color32() = default;
  Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend bool operator==(const Color32&, const Color32&) = default;

 private:
  static std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
  }
};

/// Hue, saturation and brightness, each 0..1. Hues 0 and 1 are the same red.
struct HsbColor {
  float h = 0;
  float s = 0;
  float b = 0;
  float a = 1;

  static HsbColor FromColor(Color color);
  Color ToColor() const;
};

}  // namespace platform
