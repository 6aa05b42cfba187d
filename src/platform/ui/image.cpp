/*
 * Turns a sprite into an outline, trims it to the fill amount and hands it to the brush as a fill
 * or a band, with the icon last and on top. Straight fills cut the whole outline, while radial
 * fills build a slice in its place. Closed bands follow an inset outline, because a stroke spreads
 * to both sides of its path.
 */
#include "platform/ui/image.h"

#include "platform/ui/paint/flat_brush.h"

namespace platform {
namespace {

using Shape = Sprite::Shape;

float Lean(const Sprite& sprite) {
  return std::tan(sprite.slant * kDegToRad);
}

Outline WholeOutline(const Sprite& sprite, const Rect& area, float pixelsPerUnit) {
  if (sprite.shape == Shape::kEllipse) {
    return EllipseOutline(area, pixelsPerUnit);
  }
  if (sprite.shape == Shape::kBox) {
    // Corners sharper than the band drawn inside them would fold over.
    const float band = std::max(sprite.thickness, sprite.outlineWidth);
    // A rounded corner gets at least one unit more than the band: radius 4 with thickness 6
    // becomes 7. Radius 0 stays square unless there is softness, of which half is the least
    // radius.
    const float radius =
        std::max(sprite.radius > 0 ? std::max(sprite.radius, band + 1) : 0, sprite.softness / 2);
    return BoxOutline(area, radius, Lean(sprite), pixelsPerUnit);
  }
  Outline outline;
  for (const Vec2 share : sprite.points) {
    outline.push_back(area.At(share));
  }
  return Tidied(std::move(outline));
}

/// A bar's end keeps the slant of its sides.
Outline StraightFill(const Image& image, const Outline& whole) {
  // All points of a side leaning by `Lean` have the same product with (1, -lean), so the cut runs
  // parallel to it.
  const Vec2 normal =
      image.fill == Image::Fill::kVertical ? Vec2(0, 1) : Vec2(1, -Lean(image.sprite));
  const auto along = [normal](Vec2 point) { return glm::dot(point, normal); };
  const auto [first, last] = std::ranges::minmax(whole, {}, along);
  return Cut(whole, normal, Mix(along(first), along(last), image.FillAmount()));
}

/// A slice from the centre, out to the ellipse or to the rectangle's edge.
Outline RadialFill(const Image& image, const Rect& area, float pixelsPerUnit) {
  Outline slice =
      ArcOutline(area, image.arcStart, image.arcDegrees * image.FillAmount(), pixelsPerUnit);
  if (image.sprite.shape != Shape::kEllipse) {
    for (Vec2& point : slice) {
      // The larger `reach` is 1 on the rectangle's edge. At 45 degrees the arc has 0.71 on both
      // axes, and dividing by that moves the point out to the corner.
      const Vec2 reach = glm::abs(area.ShareOf(point) * 2.0f - 1.0f);
      point = area.Center() + (point - area.Center()) / std::max(reach.x, reach.y);
    }
  }
  slice.push_back(area.Center());
  return Tidied(std::move(slice));
}

void DrawShape(const Image& image, FlatBrush& brush, const Rect& area) {
  const Sprite& sprite = image.sprite;
  const Ink ink{area,
                sprite.from * image.color,
                sprite.to * image.color,
                sprite.gradient,
                sprite.texture,
                sprite.softness};
  const float degrees = image.arcDegrees * image.FillAmount();
  const bool slice = image.fill == Image::Fill::kRadial && std::abs(degrees) < 360;
  if (slice && sprite.thickness > 0) {
    // Half a thickness inside the area, so that the band's outer side meets the edge.
    const Rect middle{area.min + sprite.thickness / 2, area.max - sprite.thickness / 2};
    brush.Stroke(ArcOutline(middle, image.arcStart, degrees, brush.PixelsPerUnit()), false,
                 sprite.thickness, ink);
    return;
  }

  Outline outline = slice ? RadialFill(image, area, brush.PixelsPerUnit())
                          : WholeOutline(sprite, area, brush.PixelsPerUnit());
  // `StraightFill` looks for the least and greatest point, which an empty outline does not have.
  if (!slice && image.FillAmount() < 1 && !outline.empty()) {
    outline = StraightFill(image, outline);
  }
  if (sprite.thickness > 0) {
    brush.Stroke(Inset(outline, sprite.thickness / 2), true, sprite.thickness, ink);
  } else if (ink.from.a > 0 || ink.to.a > 0) {
    brush.Fill(outline, ink);
  }
  if (sprite.outlineWidth > 0) {
    const Color edge = sprite.outline * image.color;
    brush.Stroke(Inset(outline, sprite.outlineWidth / 2), true, sprite.outlineWidth,
                 {area, edge, edge});
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite.nativeSize != Vec2(0)) {
    rect().SetSize(sprite.nativeSize);
  }
}

void Image::Draw(FlatBrush& brush, const Rect& area) const {
  // At zero fill the icon goes too; above zero it is drawn whole.
  if (area.Empty() || fillAmount_ <= 0) {
    return;
  }
  if (sprite.shape != Shape::kNone) {
    DrawShape(*this, brush, area);
  }
  if (!sprite.icon.empty()) {
    const float size = std::min(area.Size().x, area.Size().y) * sprite.iconScale;
    brush.DrawIcon(sprite.icon, area.Center(), size, sprite.iconColor * color);
  }
}

}  // namespace platform
