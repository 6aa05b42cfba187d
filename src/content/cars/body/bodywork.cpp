/*
 * Cuts the right half of a lofted hull into the parts of a car and gathers their triangles in one
 * builder for each material. A cut takes the piece inside an outline out of a skin and hands it
 * over, so paint_ shrinks from step to step and only its remainder is painted at the end. The
 * arches go first; the hull is then copied to whole_, on which the dresser's faces trace their
 * details. The cabin and the panels follow, and once nothing more is to be drawn the builders
 * become the meshes in `result`.
 */
#include "content/cars/body/bodywork.h"

#include "content/shapes/outlines.h"

namespace content {
namespace {

using namespace finish;

constexpr float kArchLip = 0.05f;  ///< Metres, as are the others.
constexpr float kSeamWidth = 0.009f;
constexpr float kEndDepth = 0.75f;  ///< How far back from an end its face reaches.
constexpr float kFar = 10;
constexpr Finish kScreen{kHeadLampPart, Color::Hex(0x1b5f8c)};
constexpr Finish kUpholstery{kTrimPart, Color::Hex(0x565c68)};

// The view's depth is counted along its own direction, so it is positive for the tail too: with
// the default measurements 1.3 + 0.8 - 0.75 = 1.35 at either end. Both views keep kRight as their
// x, so an outline's positive x is the car's right-hand side on the nose and on the tail.
Face EndFace(Bodywork& body, const CarShape& shape, const EndShape& end, float direction) {
  const float bottom = shape.sill + end.lift;
  const SkinView view{kRight, kUp, kForward * direction, shape.AxleZ() + end.overhang - kEndDepth};
  return {body, view, {0, bottom}, {shape.HalfWidth(), end.height - bottom}};
}

}  // namespace

// Members are initialised in the order of their declaration, so `shape` is ready for EndFace,
// while paint_ is not yet made when the faces are. That works because a Face only stores its
// reference to the body here. The CarShape is held by reference as well and must outlive this
// object.
Bodywork::Bodywork(const CarShape& carShape)
    : shape(carShape),
      nose(EndFace(*this, shape, shape.nose, 1)),
      tail(EndFace(*this, shape, shape.tail, -1)),
      side(*this, kFromTheSide),
      top(*this, kFromAbove),
      paint_(LoftHull(shape)) {}

void Bodywork::Build() {
  CutArch(shape.AxleZ());
  CutArch(-shape.AxleZ());
  // Taken after the arches and before the dresser, so details can still be traced where a grille
  // has been cut, but not across a wheel opening.
  whole_ = paint_;
  // The shape must have its dresser set, as the pointer is called without a test.
  shape.dress(*this);
  FitCabin();
  CutPanels();
  FitMirror();
  AddSkin(Pen(kPaint), paint_);

  const float floorWidth = shape.HalfWidth() - shape.wheelWidth - 0.1f;
  const float floorY = shape.sill + 0.04f;
  Pen(kVoid).Box({floorWidth / 2, floorY + 0.1f, 0}, {floorWidth, 0.2f, shape.wheelbase + 0.9f});
  // Fills the gap between the wheels beside the main floor. With the default measurements it is
  // 2.6 - 2 x 0.38 = 1.84 long, and it overlaps that floor by 1 cm.
  Pen(kVoid).Box({floorWidth + 0.12f, floorY, 0},
                 {0.26f, 0.06f, shape.wheelbase - 2 * shape.ArchRadius()});
  for (int part = 0; part < kBodyPartCount; ++part) {
    result.meshes[part] = pens_[part].Build();
  }
}

void Bodywork::CutArch(float z) {
  const Vec2 hub(z, shape.wheelRadius);
  const float lip = shape.cladding ? kArchLip * 1.7f : kArchLip;
  const float radius = shape.ArchRadius() + lip;
  // Half a circle above the hub, closed by straight sides down to the ground. The radius includes
  // the lip, which the flare fills in again: 0.43 is cut and 0.38 stays open by default.
  Outline outline = ArcOutline(hub, Vec2(radius), 0, 180, 12);
  outline.emplace_back(z - radius, 0);
  outline.emplace_back(z + radius, 0);
  const SkinView view{kForward, kUp, kRight, shape.HalfWidth() * 0.72f};

  // The cut's edge from the front round to the back.
  Path edge;
  for (const auto& ends : Cut(paint_, view, outline).border) {
    edge.insert(edge.end(), ends.begin(), ends.end());
  }
  // The border comes as separate pieces, so its points are sorted by their angle from straight
  // above the hub, negative towards the front. This also brings shared ends together, which
  // std::unique needs, as it only drops neighbours.
  std::ranges::sort(edge, {}, [&](Vec3 p) { return std::atan2(hub.x - p.z, p.y - hub.y); });
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 0.004f; };
  edge.erase(std::unique(edge.begin(), edge.end(), near), edge.end());

  const float wellX = shape.HalfWidth() - shape.wheelWidth - 0.12f;
  std::vector<Path> flare;
  std::vector<Path> well;
  Path back;
  for (const Vec3& point : edge) {
    // Above the hub this points at its centre; below, it is level, to match the straight sides of
    // the opening.
    const Vec3 inward = Normalized({0, std::min(hub.y - point.y, 0.0f), hub.x - point.z});
    // Three quarters of the way out to the full width, plus the flare: a point at 0.90 on a half
    // width of 0.94 gets 0.93 + 0.02 = 0.95.
    const float lipX = Mix(point.x, shape.HalfWidth(), 0.75f) + shape.flare;
    const auto at = [&](float x, float share) {
      return Vec3(x, point.y, point.z) + inward * lip * share;
    };
    flare.push_back({at(lipX, 1), at(lipX, 0.6f), point});
    // Points closer than 7 cm to the last one are skipped to keep the well coarse, but the first
    // and the last always count, so that it spans the whole edge.
    if (back.empty() || &point == &edge.back() ||
        glm::distance(back.back(), at(wellX, 1)) > 0.07f) {
      back.push_back(at(wellX, 1));
      well.push_back({back.back(), at(lipX - 0.002f, 0.93f)});
    }
  }
  std::ranges::reverse(back);
  Pen(shape.cladding ? kCarbon : kPaint).Smooth(60).Loft(flare).Smooth();
  Pen(kVoid).Loft(well).Polygon(back);
}

void Bodywork::CutPanels() {
  // The hood, inside a dark shut line.
  const float front = shape.NoseZ() - shape.nose.rake - 0.17f;
  const float back = shape.cabin.screenZ - 0.35f;
  const float half = shape.HalfWidth() * 0.7f;
  // Starting at x = -1 carries the outline past the middle, so no shut line appears on the centre
  // line. The inset moves the side and the front but not the edge at the windscreen.
  const auto hood = [&](float inset) {
    return Outline{{-1, back},
                   {half - inset, back},
                   {half * 0.8f - inset, front - 0.16f - inset},
                   {half * 0.45f, front - 0.03f - inset},
                   {0, front - inset},
                   {-1, front - inset}};
  };
  // The smaller hood is cut out of the larger one, and what is left in `gap` is the shut line.
  Skin gap = Cut(paint_, kFromAbove, hood(0)).facets;
  AddSkin(Pen(kHood), Cut(gap, kFromAbove, hood(kSeamWidth)).facets);
  AddSkin(Pen(kSeam), gap);

  // The door is cut out and put back, so that no triangle crosses its edge and it can be opened.
  const float doorFront = shape.DoorFrontZ();
  const float doorBack = shape.cabin.pillarZ;
  const float doorBottom = shape.sill + 0.1f;
  const float belt = DeckHeight(shape, CabinHalfWidth(shape), doorBack);
  AddSkin(Pen(kPaint),
          Cut(paint_, kFromTheSide, RectOutline({doorBack, doorBottom}, {doorFront, kFar})).facets);
  side.Stroke(
      {{doorFront, belt}, {doorFront, doorBottom}, {doorBack, doorBottom}, {doorBack, belt}},
      kSeamWidth, kSeam, 0);
  // With the sill at 0.16 and the belt at 0.96, the handle sits at 0.16 + 0.82 x 0.8 = 0.816.
  const float handleY = Mix(shape.sill, belt, kHandleRise);
  Pen(kPiano).Box(side.Point({doorBack + 0.17f, handleY}), {0.03f, 0.026f, 0.16f});
  const float skirt = shape.AxleZ() - shape.ArchRadius() - kArchLip;
  Pen(kCarbon).Box({shape.HalfWidth() - shape.waist - 0.05f, shape.sill + 0.015f, 0},
                   {0.13f, 0.05f, skirt * 2});
}

void Bodywork::FitCabin() {
  const CabinShape& cabin = shape.cabin;
  CabinSkins skins = LoftCabin(shape);
  const float x = CabinHalfWidth(shape);
  const float frontBelt = DeckHeight(shape, x, cabin.screenZ - 0.3f);
  const float rearBelt = DeckHeight(shape, x, cabin.glassEndZ);
  // The inset moves only the lower and the rear edges, so the black surround shows along those
  // alone. The rear edge leans, hence the factor: 3.2 cm along the car is roughly 2 cm across the
  // edge.
  const auto glass = [&](float inset) {
    const float kick = 0.1f + inset;
    return Outline{{cabin.screenZ, frontBelt - 0.03f + inset},
                   {cabin.glassEndZ + 0.14f + inset, rearBelt + inset},
                   {cabin.glassEndZ + inset * 1.6f, rearBelt + kick},
                   {cabin.glassEndZ + cabin.glassLean + inset * 1.6f, cabin.height},
                   {cabin.screenZ, cabin.height}};
  };
  // Each skin is added only after the last cut into it: the side loses the window, the window its
  // panes, and the panes the post.
  Skin surround = Cut(skins.side, kFromTheSide, glass(0)).facets;
  Skin panes = Cut(surround, kFromTheSide, glass(0.02f)).facets;
  const Outline post{{cabin.pillarZ, 0},
                     {cabin.pillarZ - 0.075f, 0},
                     {cabin.pillarZ - 0.075f, kFar},
                     {cabin.pillarZ, kFar}};
  AddSkin(Pen(kPiano), Cut(panes, kFromTheSide, post).facets);
  AddSkin(Pen(kPiano), surround);
  AddSkin(Pen({kWindscreenPart}), skins.windscreen);
  AddSkin(Pen({kSideGlassPart}), panes);
  AddSkin(Pen({kSideGlassPart}), skins.rearWindow);
  AddSkin(Pen(cabin.blackPillars ? kPiano : kPaint), skins.pillars);
  AddSkin(Pen(kPaint), skins.side);
  AddSkin(Pen(kPaint), skins.rearPillar);
  AddSkin(Pen({kRoofPart}), skins.roof);
  // The lining is made after the windows are cut from the side, so it has the same openings.
  for (const Skin* solid : {&skins.pillars, &skins.side, &skins.rearPillar, &skins.roof}) {
    AddSkin(Pen(kPlastic), InsideOf(*solid), 0.004f);
  }
  FitInterior(skins.footprint);
}

void Bodywork::FitInterior(const Outline& footprint) {
  const CabinShape& cabin = shape.cabin;
  const float dashZ = std::min(cabin.screenZ - 0.5f, shape.DoorFrontZ());
  const float seatZ = cabin.pillarZ + 0.08f;
  const float width = CabinHalfWidth(shape) - 0.06f;
  // The hull's skin under the cabin becomes the dashboard and the rear shelf. A well is cut from
  // it, and each piece of that cut's border is drawn down to the floor as a wall. The cut starts
  // at x = -1, so no wall stands on the centre line.
  Skin shelf = Cut(paint_, kFromAbove, footprint).facets;
  const float backZ = seatZ - 0.22f;
  const float floorY = shape.sill + 0.25f;
  for (const auto& [from, to] :
       Cut(shelf, kFromAbove, RectOutline({-1, backZ}, {width, dashZ})).border) {
    Pen(kCarbon).Quad(from, to, {to.x, floorY, to.z}, {from.x, floorY, from.z});
  }
  Pen(kCarbon).Floor({width / 2, floorY, (backZ + dashZ) / 2}, {width, dashZ - backZ});
  AddSkin(Pen(kPlastic), shelf);

  const float seatX = width * 0.48f;
  // The seat hangs from the roof, so a lower roof lowers all of it. The backrest starts 0.7 below
  // this height and is 0.6 tall, ending where the headrest begins.
  const float headY = RoofHeight(shape, seatX, seatZ) - 0.17f;
  MeshBuilder& pen = Pen(kUpholstery);
  pen.Block({seatX, headY - 0.78f, seatZ + 0.3f}, {0.46f, 0.14f, 0.5f});
  pen.Taper({seatX, headY - 0.7f, seatZ + 0.08f}, {0.48f, 0.16f}, {0.38f, 0.1f}, 0.6f, {0, -0.12f});
  pen.Taper({seatX, headY - 0.1f, seatZ - 0.04f}, {0.22f, 0.1f}, {0.17f, 0.07f}, 0.17f);
  result.driverEye = {seatX, headY, seatZ + 0.16f};

  // The screen in the middle of the dashboard.
  const Vec3 screen(0.07f, DeckHeight(shape, 0, dashZ) - 0.05f, dashZ - 0.02f);
  // The housing reaches from x = 0 to 0.15 and the screen from 0 to 0.13, so each joins its mirror
  // image. The screen lies 3 mm clear of the housing's rear face.
  Pen(kVoid).Box(screen + kRight * 0.005f, {0.15f, 0.15f, 0.03f});
  Pen(kScreen).Panel(screen - Vec3(0.005f, 0, 0.018f), {0.13f, 0.11f});
}

void Bodywork::FitMirror() {
  const float z = shape.DoorFrontZ() - 0.2f;
  const float x = CabinHalfWidth(shape);
  const Vec3 foot(x + 0.02f, DeckHeight(shape, x, z), z);
  const Vec3 housing = foot + Vec3(0.145f, 0.075f, -0.02f);
  Pen(kCarbon).Beam(foot, housing - kUp * 0.02f, {0.045f, 0.02f});
  const auto ring = [&](float scale, float forward) {
    Path points;
    for (const Vec2& p : Outline{{-0.085f, 0.025f},
                                 {-0.05f, 0.048f},
                                 {0.07f, 0.048f},
                                 {0.095f, 0.015f},
                                 {0.065f, -0.04f},
                                 {-0.075f, -0.045f}}) {
      points.push_back(housing + Vec3(p * scale, forward - p.x * 0.25f));
    }
    return points;
  };
  Pen(shape.cabin.blackPillars || shape.cladding ? kPiano : kPaint)
      .Smooth(70)
      .Loft({ring(1, -0.03f), ring(0.9f, 0.025f), ring(0, 0.06f)}, {.closed = true})
      .Smooth();
  // The mirror's glass closes the rearmost ring of the housing.
  Pen(kGunmetal).Polygon(ring(1, -0.03f));
}

}  // namespace content
