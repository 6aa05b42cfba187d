// Drawing on the hull.
#include "content/cars/body/bodywork.h"
#include "content/shapes/outlines.h"

namespace content {
namespace {

constexpr float kLayerStep = 0.003f;  ///< Metres.
constexpr float kGrilleDepth = 0.06f;
constexpr float kFar = 10;

}  // namespace

Outline Face::InMetres(Outline outline) const {
  for (Vec2& point : outline) {
    point = origin_ + point * scale_;
  }
  return outline;
}

// The paint stays whole beneath. The extra half step lifts even layer 0 off it, by 1.5 mm; layer 1
// lies at 4.5 mm and layer 2 at 7.5 mm.
void Face::Inlay(const Outline& outline, Finish finish, int layer) const {
  AddSkin(body_.Pen(finish), Trace(body_.whole_, view_, InMetres(outline)).facets,
          kLayerStep * (layer + 0.5f));
}

void Face::Stroke(const Outline& points, float width, Finish finish, int layer) const {
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Direction and width are worked out in metres and then divided by the scale, so a line is
    // equally wide whichever way it runs. Each piece overshoots its ends by a quarter of the
    // width, to overlap at corners.
    const Vec2 along = glm::normalize((points[i] - points[i - 1]) * scale_) * width / 2.0f;
    const Vec2 aside = Vec2(-along.y, along.x) / scale_;
    const Vec2 from = points[i - 1] - along / scale_ / 2.0f;
    const Vec2 to = points[i] + along / scale_ / 2.0f;
    Inlay({from - aside, to - aside, to + aside, from + aside}, finish, layer);
  }
}

void Face::Raise(const Outline& outline, float height, Finish finish) const {
  AddShifted(body_.Pen(finish), Trace(body_.whole_, view_, InMetres(outline)), view_.out * height);
}

// Unlike Raise, this takes the skin out of the paint, so it has an effect only before Build adds
// what is left.
void Face::Recess(const Outline& outline, float depth, Finish finish) const {
  AddShifted(body_.Pen(finish), Cut(body_.paint_, view_, InMetres(outline)), view_.out * -depth);
}

void Face::Grille(const Outline& outline, int slats, Finish slatFinish) const {
  const Outline opening = InMetres(outline);
  const Patch patch = Cut(body_.paint_, view_, opening);
  AddShifted(body_.Pen(finish::kVoid), patch, view_.out * -kGrilleDepth);
  const auto [low, high] = std::ranges::minmax(opening, {}, [](Vec2 point) { return point.y; });
  // Slats divide the height evenly: three in an opening 0.2 high lie 0.05 apart, each 2 cm thick.
  // Their bands are far too wide on purpose, as tracing them on the cut patch trims them to the
  // opening.
  const float pitch = (high.y - low.y) / static_cast<float>(slats + 1);
  const float half = std::min(pitch * 0.2f, 0.011f);
  for (int i = 1; i <= slats; ++i) {
    const float y = low.y + pitch * i;
    const Outline band = RectOutline({-kFar, y - half}, {kFar, y + half});
    AddSkin(body_.Pen(slatFinish), Trace(patch.facets, view_, band).facets, -0.008f);
  }
}

Outline Face::Circle(Vec2 center, float radius, int sides) const {
  return EllipseOutline(center, radius / scale_, sides);
}

Outline Face::Soft(const Outline& outline, float reach) const {
  // Rounding happens in metres, so that an uneven scale does not stretch the corners.
  Outline rounded = RoundCorners(InMetres(outline), reach);
  for (Vec2& point : rounded) {
    point = (point - origin_) / scale_;
  }
  return rounded;
}

Vec3 Face::Point(Vec2 at) const {
  // Traces a tiny triangle and takes a corner of what it finds, so the result is within 2 mm of
  // the spot. Before Build fills whole_, or over a wheel opening, nothing is found and it throws.
  const Patch patch = Trace(body_.whole_, view_, InMetres(Circle(at, 0.002f, 3)));
  if (patch.facets.empty()) {
    throw std::invalid_argument(fmt::format("({}, {}) is off the car's body", at.x, at.y));
  }
  return patch.facets[0][0].position;
}

}  // namespace content
