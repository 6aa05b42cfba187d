/*
 * Builds descriptions of what an image shows; nothing is drawn here. Static functions start a
 * sprite from the defaults, and the const methods each return a changed copy, so calls can be
 * chained and a shared sprite can be varied without altering it. When two calls set the same
 * field, the later one wins.
 */
#include "platform/ui/sprite.h"

namespace platform {

Sprite Sprite::Box(float radius) {
  return {.radius = radius};
}

Sprite Sprite::Slanted(float degrees, float radius) {
  return {.radius = radius, .slant = degrees};
}

Sprite Sprite::Circle() {
  return {.shape = Shape::kEllipse};
}

Sprite Sprite::Ring(float thickness) {
  // A ring is an ellipse with a band thickness; it has no shape of its own.
  return Circle().Hollow(thickness);
}

Sprite Sprite::Polygon(std::vector<Vec2> points) {
  return {.shape = Shape::kPolygon, .points = std::move(points)};
}

Sprite Sprite::Picture(TexturePtr texture) {
  // Read before the texture is moved from below. Without a texture the size is zero.
  const Vec2 size = texture ? Vec2(texture->width, texture->height) : Vec2(0);
  return {.texture = std::move(texture), .nativeSize = size};
}

Sprite Sprite::Icon(std::string name, Color color) {
  return {.shape = Shape::kNone, .icon = std::move(name), .iconColor = color};
}

Sprite Sprite::Graded(Color first, Color last, Gradient direction) const {
  Sprite copy = *this;
  copy.from = first;
  copy.to = last;
  copy.gradient = direction;
  return copy;
}

Sprite Sprite::Outlined(Color color, float width) const {
  Sprite copy = *this;
  copy.outline = color;
  copy.outlineWidth = width;
  return copy;
}

Sprite Sprite::Hollow(float bandWidth) const {
  Sprite copy = *this;
  copy.thickness = bandWidth;
  return copy;
}

Sprite Sprite::Soft(float width) const {
  Sprite copy = *this;
  copy.softness = width;
  return copy;
}

// Keeps `nativeSize` as it was, unlike `Picture`, which takes it from the texture.
Sprite Sprite::Textured(TexturePtr picture) const {
  Sprite copy = *this;
  copy.texture = std::move(picture);
  return copy;
}

Sprite Sprite::WithIcon(std::string name, Color color, float scale) const {
  Sprite copy = *this;
  copy.icon = std::move(name);
  copy.iconColor = color;
  copy.iconScale = scale;
  return copy;
}

Sprite Sprite::Sized(Vec2 size) const {
  Sprite copy = *this;
  copy.nativeSize = size;
  return copy;
}

}  // namespace platform
