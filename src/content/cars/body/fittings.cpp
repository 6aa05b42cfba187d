/*
 * Shapes the parts that several cars share so that they fit whatever body they are given. Some are
 * outlines inlaid in or raised from one of the body's faces; others are solids drawn with the pen
 * of a finish, placed by a point on a face or by DeckHeight and RoofHeight. Solids that cross the
 * car are drawn from the centre line towards positive x, since the body is built as a right half.
 * NumberPlate and Exhaust also store in body.result where their part ended up.
 */
#include "content/cars/body/fittings.h"

#include "content/shapes/outlines.h"

namespace content {

using namespace finish;

namespace {

constexpr int kSpanSteps = 4;

/// Lofts a section from the centre line out to `halfSpan`. `section` gives its points at an x,
/// from the front over the top to the back.
void LoftAcross(MeshBuilder& pen, float halfSpan, const std::function<Path(float x)>& section) {
  std::vector<Path> sections;
  for (int i = 0; i <= kSpanSteps; ++i) {
    // The sine brings the sections closer together towards the tip: the shares of halfSpan are 0,
    // 0.38, 0.71, 0.92 and 1. That is where curves such as the ducktail's sixth power bend
    // hardest.
    sections.push_back(section(halfSpan * std::sin(kPi / 2 * i / kSpanSteps)));
  }
  // The outermost section, reversed to face outwards, closes the tip. The end at x = 0 gets no
  // polygon, as the other half joins there.
  pen.Loft(sections, {.closed = true}).Polygon({sections.back().rbegin(), sections.back().rend()});
}

/// Where the tail's top edge lies at `x`.
float TailEdgeZ(const CarShape& shape, float x) {
  // The 0.6 is the rake share of the top row of kWall in the hull, so both must change together.
  // Adding to TailZ moves forwards: at the full half width the edge lies 1.3 times the sweep ahead
  // of its centre.
  const float across = x / shape.HalfWidth();
  return shape.TailZ() + shape.tail.rake * 0.6f + shape.tail.sweep * 1.3f * across * across;
}

}  // namespace

Outline Centered(float bottomHalf, float topHalf, float bottom, float top) {
  // The corners run from the lower left by way of the right. Unequal halves give a trapezium, as
  // in Diffuser, whose bottom is 0.16 wider on either side than its top.
  return {{-bottomHalf, bottom}, {bottomHalf, bottom}, {topHalf, top}, {-topHalf, top}};
}

void RoundLamp(const Face& face, Vec2 at, float radius, Finish ring, Finish glass, int layer) {
  face.Inlay(face.Circle(at, radius, 12), ring, layer);
  // The glass goes one layer above the ring, whose middle it covers. A radius of 0.1 leaves 0.03
  // of the ring in sight.
  face.Inlay(face.Circle(at, radius * 0.7f, 12), glass, layer + 1);
}

void NumberPlate(Bodywork& body, float y) {
  // The skin is probed just beside the centre line, not on it; the x found there is dropped and 0
  // is used.
  const Vec3 at = body.tail.Point({0.01f, y});
  const auto place = body.Pen(kPlate).At({0, at.y, at.z});
  // Box and panel are centred at half their own width, so they begin at x = 0 and cover the right
  // half. The box ends 0.02 behind the skin, the panel lies at 0.023 and the stored point at
  // 0.026, so that none of the three coincide.
  body.Pen(kCarbon).Box({0.11f, 0, 0}, {0.22f, 0.125f, 0.04f});
  body.Pen(kPlate).Panel({0.105f, 0, -0.023f}, {0.21f, 0.105f});
  body.result.plate = Vec3(0, at.y, at.z - 0.026f);
}

void Badge(const Face& face, float y) {
  // Dividing by the scale turns metres into the face's own units, which keeps the badge 10 cm wide
  // on a face of any size.
  const Vec2 size = Vec2(0.05f, 0.026f) / face.Scale();
  face.Inlay({{-size.x, y}, {0, y - size.y}, {size.x, y}, {0, y + size.y}}, kChrome, 3);
}

void Exhaust(Bodywork& body, Vec2 at, float radius, float stretch, float reach) {
  const Vec3 root = body.tail.Point(at);
  // The profile's pairs are a radius and a distance along the axis. The turn by -90 degrees points
  // that axis backwards, and `stretch` widens x alone. `place` must live until the lathe is done.
  const auto turn = [&](Finish finish, const Outline& profile) {
    MeshBuilder& pen = body.Pen(finish);
    const auto place = pen.At(root, Euler(-90, 0, 0), {stretch, 1, 1});
    pen.Lathe({}, profile, 10);
  };
  // The pipe starts 6 cm inside the body, so that no gap opens where the skin curves away. It then
  // turns in at the lip to 0.76 of the radius, where the dark dish takes over and sinks 1.5 cm
  // towards its middle.
  turn(kChrome, {{radius, -0.06f}, {radius, reach}, {radius * 0.76f, reach}});
  turn(kVoid, {{radius * 0.76f, reach}, {0, reach - 0.015f}});
  body.result.exhaust = root - kForward * reach;
}

void Splitter(Bodywork& body, float reach) {
  // 3.5 cm in the units of the face: a vertical scale of 0.7 gives 0.05.
  const float thickness = 0.035f / body.nose.Scale().y;
  body.nose.Raise(Centered(1, 1, -0.1f, thickness), reach, kCarbon);
  body.nose.Inlay(Centered(1, 1, -0.1f, thickness), kCarbon);
}

void Diffuser(Bodywork& body, float halfWidth, float top, int fins) {
  body.tail.Inlay(Centered(halfWidth + 0.12f, halfWidth - 0.04f, -0.1f, top), kCarbon);
  for (int i = 0; i < fins; ++i) {
    // The first fin stands half a spacing from the centre line, so the gap across the middle is
    // 0.17 like the others. Three fins reach x = 0.425, for which `halfWidth` has to leave room.
    const Vec3 at = body.tail.Point({0.085f + 0.17f * i, 0.1f});
    body.Pen(kPlastic).Box(at + Vec3(0, -0.015f, 0.03f), {0.016f, 0.13f, 0.17f});
  }
}

void Bumper(const Face& face, float bottom, float top, Finish finish) {
  face.Raise(Centered(1, 1, bottom, top), 0.06f, finish);
  face.Inlay(Centered(1, 1, bottom, top), finish);
}

void Wing(Bodywork& body, const WingShape& wing) {
  const CarShape& shape = body.shape;
  const float y = shape.tail.height + wing.height;
  // The trailing edge bends forwards with the square of x: by 5.8 cm at a half span of 0.76.
  const auto trailingZ = [&](float x) { return shape.TailZ() + wing.setBack + 0.1f * x * x; };
  LoftAcross(body.Pen(kSpoiler), wing.halfSpan, [&](float x) {
    const float z = trailingZ(x);
    return Path{{x, y - 0.012f, z + wing.chord},
                {x, y + 0.008f, z + wing.chord * 0.7f},
                {x, y + 0.06f, z},
                {x, y + 0.03f, z},
                {x, y - 0.026f, z + wing.chord * 0.6f}};
  });
  // The end plate reaches from 0.45 of its height below the wing's line to 0.55 above it.
  const Vec3 tip(wing.halfSpan, y - wing.plate * 0.45f, trailingZ(wing.halfSpan) + wing.chord / 2);
  body.Pen(kCarbon).Taper(tip, {0.016f, wing.chord}, {0.016f, wing.chord}, wing.plate, {0, -0.04f});
  const float postX = wing.halfSpan * 0.6f;
  // The foot stands 0.1 ahead of the middle of the chord and the post leans back by the same 0.1,
  // so its head meets that middle. Change the two together. The foot is sunk 2 cm so that it
  // leaves no gap on a sloping deck.
  const float postZ = trailingZ(postX) + wing.chord * 0.5f + 0.1f;
  const float footY = DeckHeight(shape, postX, postZ) - 0.02f;
  body.Pen(kCarbon).Taper({postX, footY, postZ}, {0.03f, 0.17f}, {0.022f, 0.1f}, y - footY,
                          {0, -0.1f});
}

void Ducktail(Bodywork& body, float height) {
  const CarShape& shape = body.shape;
  const float halfSpan = shape.HalfWidth() * 0.76f;
  LoftAcross(body.Pen(kSpoiler), halfSpan, [&](float x) {
    const float z = TailEdgeZ(shape, x);
    const float y = DeckHeight(shape, x, z);
    // The sixth power keeps the lip level and lets it fall close to the tip: at half the span 99%
    // of the height is left, at the end 40%.
    const float rise = height * (1 - 0.6f * std::pow(x / halfSpan, 6.0f));
    return Path{{x, DeckHeight(shape, x, z + 0.24f) - 0.004f, z + 0.24f},
                {x, y + rise * 0.4f, z + 0.08f},
                {x, y + rise, z - 0.035f},
                {x, y + rise - 0.018f, z - 0.04f},
                {x, y - 0.04f, z + 0.02f}};
  });
}

void RoofSpoiler(Bodywork& body, float reach) {
  const CarShape& shape = body.shape;
  LoftAcross(body.Pen(kSpoiler), RoofHalfWidth(shape), [&](float x) {
    const float z = shape.cabin.roofRearZ + 0.16f * x * x;
    const float y = RoofHeight(shape, x, z);
    // The first point lies on the roof 14 cm ahead, so the spoiler grows out of it without a step;
    // the last one lies 7.5 cm below the roof, which gives the wedge its depth.
    return Path{{x, RoofHeight(shape, x, z + 0.14f), z + 0.14f},
                {x, y + 0.012f, z},
                {x, y + 0.02f, z - reach},
                {x, y - 0.004f, z - reach},
                {x, y - 0.075f, z + 0.02f}};
  });
}

void HoodScoop(Bodywork& body, float frontZ, float halfWidth, float height) {
  constexpr float kLength = 0.6f;
  const auto section = [&](float z, float rise, float scale) {
    const float y = DeckHeight(body.shape, 0, z);
    const float x = halfWidth * scale;
    return Path{{0, y + rise, z}, {x * 0.75f, y + rise * 0.9f, z}, {x, y - 0.012f, z}};
  };
  const Path mouth = section(frontZ, height, 1);
  // The rear section has no rise and sinks into the hood at its side, so the scoop fades out
  // there. A height of 0.1 gives rises of 0, 0.07 and 0.1 from back to front.
  body.Pen(kHood).Loft(
      {section(frontZ - kLength, 0, 0.8f), section(frontZ - kLength / 2, height * 0.7f, 1), mouth});
  body.Pen(kVoid).Polygon({mouth[2], mouth[1], mouth[0], {0, mouth[2].y, frontZ}});
}

void TopVent(Bodywork& body, Vec2 center, Vec2 size, int slats) {
  body.top.Grille(RectOutline(center - size / 2.0f, center + size / 2.0f), slats);
}

void RoofRails(Bodywork& body, Finish finish) {
  const CarShape& shape = body.shape;
  const float x = RoofHalfWidth(shape) - 0.09f;
  Path rail;
  // `x` is the share of the way from the roof's rear to its front and `y` the height above the
  // roof. Both end stops lie 1 cm below it, which hides the rail's ends.
  for (const Vec2& stop :
       Outline{{0.04f, -0.01f}, {0.1f, 0.05f}, {0.45f, 0.045f}, {0.8f, 0.05f}, {0.87f, -0.01f}}) {
    const float z = Mix(shape.cabin.roofRearZ, shape.cabin.roofFrontZ, stop.x);
    rail.emplace_back(x, RoofHeight(shape, x, z) + stop.y, z);
  }
  body.Pen(finish).Sweep({{-0.02f, 0.015f}, {0.02f, 0.015f}, {0.02f, -0.015f}, {-0.02f, -0.015f}},
                         rail, {.closed = true});
}

void LampBar(Bodywork& body, float y, float z) {
  body.Pen(kCarbon).Box({0.25f, y - 0.07f, z - 0.03f}, {0.5f, 0.05f, 0.05f});
  // With their mirror images these two make four lamps, all 0.25 apart.
  for (const float x : {0.125f, 0.375f}) {
    body.Pen(kCarbon).Rod({x, y, z - 0.07f}, {x, y, z}, 0.08f, 10);
    MeshBuilder& pen = body.Pen(kBeam);
    const auto place = pen.At({x, y, z + 0.004f}, Euler(90, 0, 0));
    pen.Disc({}, 0.066f, 10);
  }
}

void RearDoor(Bodywork& body, float backZ) {
  const CarShape& shape = body.shape;
  const float belt = DeckHeight(shape, CabinHalfWidth(shape), backZ);
  const float bottom = shape.sill + 0.1f;
  // Both values keep the shut line clear of the rear wheel arch: it turns up 14 cm ahead of the
  // arch and passes 11 cm above its top.
  const float archZ = -shape.AxleZ() + shape.ArchRadius() + 0.14f;
  const float overArch = shape.wheelRadius + shape.ArchRadius() + 0.11f;
  // `min` keeps the rear edge behind the point where the line climbs the arch. With archZ at
  // -0.85, a backZ of -0.7 becomes -0.9, while -1.1 stays.
  body.side.Stroke({{shape.cabin.pillarZ, bottom},
                    {archZ, bottom},
                    {archZ - 0.04f, overArch - 0.22f},
                    {std::min(backZ, archZ - 0.05f), overArch},
                    {std::min(backZ, archZ - 0.05f), belt}},
                   0.009f, kSeam, 0);
  body.Pen(kPiano).Box(body.side.Point({backZ + 0.2f, Mix(shape.sill, belt, kHandleRise)}),
                       {0.03f, 0.026f, 0.16f});
}

}  // namespace content
