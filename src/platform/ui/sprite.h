// What an image shows: a shape that is smooth at any size, with a colour, a gradient or a texture
// in it and an icon on it. A plain value, so screens swap looks by assigning one:
//
//   Sprite::Slanted(12).Graded(top, bottom).Outlined(kWhite, 2).WithIcon("car")
#pragma once

#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

struct Sprite {
  enum class Shape { kNone, kBox, kEllipse, kPolygon };
  /// Down runs from the top, across from the left, outwards from the centre.
  enum class Gradient { kDown, kAcross, kOutwards };

  Shape shape = Shape::kBox;
  float radius = 0;  ///< Of a box's corners, in canvas units.
  float slant = 0;   ///< Degrees that a box's sides lean to the right, inside its rectangle.
  std::vector<Vec2> points;  ///< A polygon's corners, as shares of the rectangle.
  float thickness = 0;       ///< Above 0, only a band this wide inside the edge is drawn.
  float softness = 0;        ///< Canvas units over which the edge fades: glows and shadows.

  Color from = kWhite;
  Color to = kWhite;
  Gradient gradient = Gradient::kDown;
  TexturePtr texture;  ///< Stretched over the rectangle; may be a render target.

  Color outline = kClear;
  float outlineWidth = 0;

  std::string icon;  ///< A glyph's name in the icon font, such as "gas-station".
  Color iconColor = kWhite;
  float iconScale = 1;  ///< A share of the rectangle's shorter side.

  Vec2 nativeSize;  ///< Canvas units; zero when it has none.

  static Sprite Box(float radius = 0);
  static Sprite Slanted(float degrees, float radius = 0);
  static Sprite Circle();
  static Sprite Ring(float thickness);
  static Sprite Polygon(std::vector<Vec2> points);
  /// Its native size is the texture's.
  static Sprite Picture(TexturePtr texture);
  static Sprite Icon(std::string name, Color color = kWhite);

  Sprite Colored(Color color) const { return Graded(color, color); }
  Sprite Graded(Color first, Color last, Gradient direction = Gradient::kDown) const;
  Sprite Outlined(Color color, float width) const;
  Sprite Hollow(float bandWidth) const;
  Sprite Soft(float width) const;
  Sprite Textured(TexturePtr picture) const;
  Sprite WithIcon(std::string name, Color color = kWhite, float scale = 0.6f) const;
  Sprite Sized(Vec2 size) const;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace platform
