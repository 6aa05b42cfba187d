// The mesh builder's solids.
#include "content/shapes/mesh_builder.h"
#include "content/shapes/outlines.h"

namespace content {
namespace {

/// Looks from one point to another, even straight up or down.
Quat Aim(Vec3 from, Vec3 to) {
  const Vec3 along = Normalized(to - from);
  // Within about 2.6 degrees of vertical, kUp is nearly parallel to the view direction and cannot
  // fix the roll, so kForward takes over.
  return LookRotation(along, std::abs(along.y) > 0.999f ? kForward : kUp);
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
  const Vec3 low = center - size / 2.0f;
  const Vec3 high = center + size / 2.0f;
  Block({center.x, low.y, center.z}, size);
  // Block leaves the underside open; this quad closes it, with corners clockwise as seen from
  // below.
  return Quad({low.x, low.y, high.z}, low, {high.x, low.y, low.z}, {high.x, low.y, high.z});
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height,
                                Vec2 topShift) {
  constexpr std::array<Vec2, 4> kCorners{
      {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  std::array<Vec3, 4> low;
  std::array<Vec3, 4> high;
  for (int i = 0; i < 4; ++i) {
    const Vec2 bottom = kCorners[i] * bottomSize;
    const Vec2 top = kCorners[i] * topSize + topShift;
    low[i] = base + Vec3(bottom.x, 0, bottom.y);
    high[i] = base + Vec3(top.x, height, top.y);
  }
  for (int i = 0; i < 4; ++i) {
    // The corners run anticlockwise from above, so going up at corner i and down at i + 1 makes
    // each side face outwards. The top reverses the order to face up.
    Quad(low[i], high[i], high[(i + 1) % 4], low[(i + 1) % 4]);
  }
  return Quad(high[0], high[3], high[2], high[1]);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel) {
  const Vec3 half = size / 2.0f;
  // A size of 1 and a bevel of 0.06 give 0.5 - 0.06 = 0.44. The clamp stops an oversized bevel
  // from turning the box inside out.
  const Vec3 inner = glm::max(half - bevel, Vec3());
  const auto section = [&](Vec3 reach, float z) {
    const Outline ring{{-inner.x, reach.y},  {inner.x, reach.y},  {reach.x, inner.y},
                       {reach.x, -inner.y},  {inner.x, -reach.y}, {-inner.x, -reach.y},
                       {-reach.x, -inner.y}, {-reach.x, inner.y}};
    Path points;
    for (const Vec2& point : ring) {
      points.push_back(center + Vec3(point, z));
    }
    return points;
  };
  // In the end sections the eight points fall together in pairs, leaving a plain rectangle. Skin
  // drops the faces that lose their area there.
  return Loft({section(inner, -half.z), section(half, -inner.z), section(half, inner.z),
               section(inner, half.z)},
              {.closed = true, .capped = true});
}

MeshBuilder& MeshBuilder::Wedge(Vec3 base, Vec3 size) {
  // The top has no depth and is shifted to the back edge. For a size of {4, 1.6, 5} it becomes a
  // line at z 2.5 and height 1.6, and Taper's top quad vanishes.
  return Taper(base, {size.x, size.z}, {size.x, 0}, size.y, {0, size.z / 2});
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, int sides, float topRadius) {
  Lathe(base, {{radius, 0}, {topRadius, height}}, sides);
  // With a top radius of 0 all corners coincide, and Polygon adds nothing.
  Disc(base + kUp * height, topRadius, sides);
  // Flipping y turns the disc to face down, and it stays at the base because its own height is 0.
  const Placement upsideDown = At(base, {}, {1, -1, 1});
  return Disc({}, radius, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
  Outline profile = ArcOutline({}, Vec2(1), -90, 90, std::max(2, (sides + 1) / 2));
  // The cosine of 90 degrees may not round to exactly 0. Exact poles let Skin recognise coinciding
  // points and emit one triangle there instead of two.
  profile.front().x = 0;
  profile.back().x = 0;
  const Placement place = At(center, {}, radii);
  return Lathe({}, profile, sides);
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int sides,
                                int tubeSides) {
  return Lathe(center, ArcOutline({radius, 0}, Vec2(tubeRadius), -180, 180, tubeSides), sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) {
  // Aim turns +z along the rod, while a cylinder stands along +y, so the quarter turn about x,
  // applied first, lays it onto +z.
  const Placement place = At(from, Aim(from, to) * Euler(90, 0, 0));
  return Cylinder({}, radius, glm::distance(from, to), sides);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 size) {
  const Placement place = At((from + to) / 2.0f, Aim(from, to));
  return Box({}, Vec3(size, glm::distance(from, to)));
}

}  // namespace content
