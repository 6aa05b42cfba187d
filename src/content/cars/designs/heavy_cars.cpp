// The big-engined cars and the trucks.
#include "content/cars/body/fittings.h"
#include "content/cars/designs/designs.h"
#include "content/shapes/outlines.h"

namespace content {
namespace {

using namespace finish;

// Given to the pipes only where the tail bumper spans their height: on the pickup and the
// off-roader it runs from -0.1 to 0.27 and the pipes sit at 0.11. The classic's bumper starts at
// 0.33, above its pipes at 0.12, so that car does without.
constexpr float kBeyondBumper = 0.12f;  ///< Metres that a tail pipe needs to clear a bumper.

// Reached only through the dress pointer of kMuscle. Pieces are placed on the side of positive x
// and the mirror adds the other side, so one lamp here means two on the car. A larger last
// argument to Inlay or Stroke lays a piece over those below it, as the lamp cells at 2 lie over
// their black panel. The positions are plain numbers that do not follow kMuscle, so changing the
// shape calls for a look at them.
void DressMuscle(Bodywork& body) {
  const Face& nose = body.nose;
  nose.Grille(Centered(0.48f, 0.48f, 0.58f, 0.88f), 3);
  nose.Inlay({{0.48f, 0.58f}, {0.9f, 0.6f}, {0.92f, 0.88f}, {0.48f, 0.88f}}, kVoid);
  // Each cell is 0.09 wide and leans outwards by 0.025. With starts 0.12 apart that leaves 0.03 of
  // black between neighbours, and the last cell ends at 0.875, still inside the panel's outer edge
  // of about 0.9.
  for (const float x : {0.52f, 0.64f, 0.76f}) {
    nose.Inlay({{x, 0.69f}, {x + 0.09f, 0.69f}, {x + 0.115f, 0.83f}, {x + 0.025f, 0.83f}}, kBeam,
               2);
  }
  nose.Stroke({{0.52f, 0.635f}, {0.86f, 0.64f}}, 0.016f, kAmber);
  nose.Grille(Centered(0.56f, 0.5f, 0.13f, 0.38f), 1);
  nose.Grille({{0.66f, 0.14f}, {0.86f, 0.14f}, {0.86f, 0.34f}, {0.62f, 0.34f}});
  Splitter(body, 0.07f);
  // The lamp's position is handed over separately from its drawing. Nothing links the two, so
  // moving the cells means moving this point as well; here it lies in the middle cell.
  body.result.headLamp = nose.Point({0.72f, 0.73f});

  const Face& tail = body.tail;
  tail.Inlay(tail.Soft(Centered(0.88f, 0.9f, 0.62f, 0.89f)), kVoid);
  // Steps of 0.21 for cells 0.15 wide leave gaps of 0.06. The last cell reaches 0.68 + 0.18 =
  // 0.86, just inside the black panel, which is at least 0.88 wide on each side.
  for (const float x : {0.26f, 0.47f, 0.68f}) {
    tail.Inlay({{x, 0.675f}, {x + 0.15f, 0.675f}, {x + 0.18f, 0.835f}, {x + 0.03f, 0.835f}}, kBrake,
               2);
  }
  // Halfway up the black panel: (0.62 + 0.89) / 2 = 0.755.
  Badge(tail, 0.755f);
  Diffuser(body, 0.78f, 0.24f, 0);
  NumberPlate(body, 0.4f);
  Exhaust(body, {0.62f, 0.13f}, 0.042f, 2.3f);
  body.result.tailLamp = tail.Point({0.66f, 0.76f});

  // On the side face the first coordinate is z, which grows towards the nose, so negative values
  // lie in the rear half.
  body.side.Grille({{-0.72f, 0.46f}, {-0.86f, 0.5f}, {-0.9f, 0.7f}, {-0.72f, 0.7f}}, 2);
  HoodScoop(body, 1.7f, 0.3f, 0.085f);
  Ducktail(body, 0.1f);
}

void DressClassic(Bodywork& body) {
  const Face& nose = body.nose;
  nose.Inlay(EllipseOutline({0, 0.56f}, {0.47f, 0.245f}, 20), kChrome);
  // Smaller than the chrome ellipse and one layer higher, so it leaves a rim: 0.47 - 0.44 = 0.03
  // at the sides and 0.245 - 0.195 = 0.05 above and below.
  nose.Inlay(EllipseOutline({0, 0.56f}, {0.44f, 0.195f}, 20), kVoid, 2);
  // Starts past the centre line, at -0.1, so that the bar and its mirror image overlap and leave
  // no gap in the middle. The other strokes that start at -0.1 do so for the same reason.
  nose.Stroke({{-0.1f, 0.56f}, {0.43f, 0.56f}}, 0.016f, kChrome, 3);
  RoundLamp(nose, {0.7f, 0.8f}, 0.108f, kChrome, kBeam, 1);
  nose.Inlay(nose.Circle({0.66f, 0.47f}, 0.03f), kAmber);
  Bumper(nose, 0.19f, 0.29f, kChrome);
  body.result.headLamp = nose.Point({0.7f, 0.8f});

  const Face& tail = body.tail;
  tail.Inlay(tail.Soft(RectOutline({0.4f, 0.6f}, {0.8f, 0.84f}), 0.06f), kChrome);
  // Inset by 0.04 above and below, 0.025 on the inside and 0.02 on the outside, which leaves the
  // chrome showing as a frame.
  tail.Inlay(tail.Soft(RectOutline({0.425f, 0.64f}, {0.78f, 0.8f}), 0.04f), kBrake, 2);
  Bumper(tail, 0.33f, 0.45f, kChrome);
  NumberPlate(body, 0.7f);
  Exhaust(body, {0.42f, 0.12f}, 0.036f);
  body.result.tailLamp = tail.Point({0.63f, 0.72f});

  // Three slanted chrome strokes, 0.08 apart along the car. Each top lies 0.04 further forward
  // than its foot.
  for (const float z : {0.54f, 0.62f, 0.7f}) {
    body.side.Stroke({{z, 0.42f}, {z + 0.04f, 0.6f}}, 0.028f, kChrome);
  }
  HoodScoop(body, 1.5f, 0.2f, 0.04f);
  Ducktail(body, 0.06f);
}

// Unlike the muscle car's, the bed and the bar behind the cabin are worked out from the shape, so
// they follow a change to the cabin or the deck. The lamps and grilles remain plain numbers.
void DressPickup(Bodywork& body) {
  const CarShape& shape = body.shape;
  const Face& nose = body.nose;
  nose.Grille(Centered(0.52f, 0.56f, 0.44f, 0.88f), 3, kChrome);
  // Traces the grille above it: Centered takes the half width at the bottom and at the top, then
  // the two heights, so its corners are (0.52, 0.44) and (0.56, 0.88). Change both lines together.
  nose.Stroke({{-0.1f, 0.44f}, {0.52f, 0.44f}, {0.56f, 0.88f}, {-0.1f, 0.88f}}, 0.03f, kChrome);
  nose.Inlay({{0.58f, 0.56f}, {0.92f, 0.58f}, {0.93f, 0.88f}, {0.6f, 0.88f}}, kPiano);
  nose.Stroke({{0.65f, 0.81f}, {0.87f, 0.81f}}, 0.06f, kBeam);
  nose.Stroke({{0.65f, 0.705f}, {0.87f, 0.71f}}, 0.04f, kBeam);
  nose.Stroke({{0.63f, 0.62f}, {0.89f, 0.63f}}, 0.022f, kAmber);
  Bumper(nose, -0.1f, 0.33f, kPlastic);
  nose.Raise(Centered(0.34f, 0.44f, 0, 0.22f), 0.08f, kChrome);
  body.result.headLamp = nose.Point({0.76f, 0.76f});

  const Face& tail = body.tail;
  tail.Inlay(RectOutline({0.76f, 0.44f}, {0.95f, 0.88f}), kRuby);
  tail.Inlay(RectOutline({0.79f, 0.68f}, {0.925f, 0.85f}), kBrake, 2);
  tail.Inlay(RectOutline({0.79f, 0.57f}, {0.925f, 0.64f}), kLens, 2);
  // The lower and side edges of the tailgate. The side edge at 0.73 stays 0.03 clear of the lamps,
  // which start at 0.76. Seams take layer 0, below the lamp pieces.
  tail.Stroke({{-0.1f, 0.34f}, {0.73f, 0.34f}, {0.73f, 0.95f}}, 0.012f, kSeam, 0);
  tail.Inlay(Centered(0.56f, 0.6f, 0.58f, 0.78f), kCarbon);
  Badge(tail, 0.68f);
  Bumper(tail, -0.1f, 0.27f, kGunmetal);
  NumberPlate(body, 0.45f);
  Exhaust(body, {0.6f, 0.11f}, 0.05f, 1, kBeyondBumper);
  body.result.tailLamp = tail.Point({0.85f, 0.76f});

  // The bed begins a little behind the cabin: -0.9 - 0.08 = -0.98. The recess and the bar both
  // start from this value, so they move together.
  const float bedFront = shape.cabin.backZ - 0.08f;
  // On the top face the coordinates are x and z. The outline crosses the centre line to -1, so the
  // two mirrored halves form one open bed, and it stops 0.17 short of the tail to leave a rim.
  body.top.Recess(RectOutline({-1, shape.TailZ() + 0.17f}, {0.76f, bedFront}), 0.2f, kCarbon);
  RearDoor(body, -0.72f);
  const float barY = shape.cabin.height - 0.04f;
  // The foot starts 0.06 below the deck, at 1.23 - 0.06 = 1.17, so that no gap shows where the bar
  // meets the body.
  const Vec3 foot(0.82f, shape.deck - 0.06f, bedFront - 0.1f);
  const Vec3 shoulder(0.64f, barY, bedFront - 0.12f);
  // The second rod ends at x = 0, where its mirror image carries on, making one bar across at 1.76
  // - 0.04 = 1.72.
  body.Pen(kSpoiler).Rod(foot, shoulder, 0.04f).Rod(shoulder, {0, barY, shoulder.z}, 0.04f);
  // A brace runs from the shoulder down to a point 0.75 behind the foot. The sphere is slightly
  // thicker than the rods, 0.044 against 0.04, and so covers the joint where three of them meet.
  body.Pen(kSpoiler).Rod(shoulder, foot - kForward * 0.75f, 0.04f).Sphere(shoulder, 0.044f, 8);
  // At 1.72 + 0.13 = 1.85 the lamps stand 0.09 above the cabin's height, so they clear the roof.
  LampBar(body, barY + 0.13f, shoulder.z + 0.03f);
  HoodScoop(body, 1.95f, 0.36f, 0.05f);
}

// The spare wheel and the lamp bar are placed from the shape and follow it; the pieces on the nose
// and tail faces are fixed.
void DressOffRoader(Bodywork& body) {
  const CarShape& shape = body.shape;
  const Face& nose = body.nose;
  nose.Grille(Centered(0.48f, 0.48f, 0.46f, 0.86f), 3, kGunmetal);
  // Its inner edge at 0.48 is the grille's outer edge, so the two read as one band. Widening one
  // alone opens a gap or an overlap.
  nose.Inlay({{0.48f, 0.46f}, {0.8f, 0.46f}, {0.92f, 0.62f}, {0.92f, 0.86f}, {0.48f, 0.86f}},
             kCarbon);
  nose.Inlay(nose.Circle({0.68f, 0.665f}, 0.12f, 6), kBeam, 2);
  // One layer above the lit disc and 0.035 smaller in radius, which leaves a bright ring around
  // the lens.
  nose.Inlay(nose.Circle({0.68f, 0.665f}, 0.085f, 6), kLens, 3);
  Bumper(nose, -0.1f, 0.32f, kCarbon);
  nose.Raise(Centered(0.3f, 0.42f, 0, 0.2f), 0.09f, kChrome);
  body.result.headLamp = nose.Point({0.68f, 0.66f});

  const Face& tail = body.tail;
  tail.Inlay(tail.Soft(RectOutline({0.66f, 0.42f}, {0.88f, 0.88f})), kCarbon);
  // Three lamps stacked on the carbon panel with 0.03 between them: 0.46 to 0.57, 0.6 to 0.65 and
  // 0.68 to 0.84. The tail lamp point belongs to this top one.
  tail.Inlay(RectOutline({0.69f, 0.68f}, {0.85f, 0.84f}), kBrake, 2);
  tail.Inlay(RectOutline({0.69f, 0.6f}, {0.85f, 0.65f}), kAmber, 2);
  tail.Inlay(RectOutline({0.69f, 0.46f}, {0.85f, 0.57f}), kBrake, 2);
  Bumper(tail, -0.1f, 0.27f, kCarbon);
  Exhaust(body, {0.56f, 0.11f}, 0.042f, 1, kBeyondBumper);
  body.result.tailLamp = tail.Point({0.77f, 0.74f});

  // Half of the spare wheel; the mirror makes the rest.
  const auto spare = [&](Finish finish, float radius, float depth) {
    // One half circle of the wheel, scaled from the full radius and set z metres behind the tail.
    // A negative z puts it inside the body.
    const auto ring = [&](float scale, float z) {
      Path points;
      // From 90 to -90 degrees the arc runs from the top through positive x to the bottom, which
      // is the half that the mirror expects.
      for (const Vec2& p : ArcOutline({0, 0.98f}, Vec2(radius * scale), 90, -90, 9)) {
        points.emplace_back(p, shape.TailZ() - z);
      }
      return points;
    };
    // From the outside in: a ring of scale 0 shrinks to a point and closes the face, 0.86 ends the
    // flat part, the full radius 0.05 nearer the car makes the bevel, and the last ring sinks 0.05
    // into the body so that no gap shows behind the wheel.
    body.Pen(finish).Loft(
        {ring(0, depth), ring(0.86f, depth), ring(1, depth - 0.05f), ring(1, -0.05f)});
  };
  spare(kCarbon, 0.39f, 0.2f);
  // The rim uses the same profile. Its face stands at 0.23, which is 0.03 proud of the tyre's 0.2,
  // while its bevel ends at 0.18, inside the tyre, so the two join without a gap.
  spare(kSpoiler, 0.27f, 0.23f);
  RearDoor(body, -0.95f);
  RoofRails(body, kCarbon);
  // Just above and behind the front edge of the roof: height 1.83 + 0.08 = 1.91 and z 0.44 - 0.1 =
  // 0.34.
  LampBar(body, shape.cabin.height + 0.08f, shape.cabin.roofFrontZ - 0.1f);
  TopVent(body, {0.42f, 1.25f}, {0.16f, 0.4f}, 4);
}

}  // namespace

// Fields left out, here sill, archGap and others, take the defaults of CarShape, so a new default
// there reshapes this car too. Designated initialisers must keep the order in which the struct
// declares its fields.
const CarShape kMuscle{.wheelbase = 2.86f,
                       .width = 2,
                       .wheelRadius = 0.365f,
                       .wheelWidth = 0.31f,
                       .cowl = 0.97f,
                       .deck = 1.01f,
                       .waist = 0.04f,
                       .nose = {.overhang = 0.9f,
                                .height = 0.85f,
                                .rake = 0.02f,
                                .sweep = 0.13f,
                                .corner = 0.15f,
                                .taper = 0.04f,
                                .hump = 0.025f},
                       .tail = {.overhang = 1,
                                .height = 0.99f,
                                .lift = 0.12f,
                                .rake = 0.08f,
                                .sweep = 0.06f,
                                .corner = 0.15f,
                                .taper = 0.06f,
                                .hump = 0.05f},
                       .cabin = {.screenZ = 0.62f,
                                 .roofFrontZ = 0.02f,
                                 .roofRearZ = -1.02f,
                                 .backZ = -1.8f,
                                 .height = 1.35f,
                                 .arch = 0.03f,
                                 .tumble = 0.18f,
                                 .pillarZ = -0.66f,
                                 .glassEndZ = -1.16f,
                                 .glassLean = 0.26f},
                       .dress = DressMuscle};

// The cabin's z values fall from the windscreen to the back, since z grows towards the nose: 0.52,
// 0.06, -0.9, -1.78. Keep that order when tuning them.
const CarShape kClassic{.wheelbase = 2.5f,
                        .width = 1.78f,
                        .wheelRadius = 0.34f,
                        .wheelWidth = 0.24f,
                        .sill = 0.19f,
                        .flare = 0.012f,
                        .cowl = 0.87f,
                        .deck = 0.88f,
                        .waist = 0.05f,
                        .nose = {.overhang = 0.84f,
                                 .height = 0.72f,
                                 .lift = 0.05f,
                                 .rake = 0.12f,
                                 .sweep = 0.14f,
                                 .corner = 0.28f,
                                 .taper = 0.06f,
                                 .hump = 0.09f},
                        .tail = {.overhang = 0.92f,
                                 .height = 0.82f,
                                 .lift = 0.1f,
                                 .rake = 0.06f,
                                 .sweep = 0.1f,
                                 .corner = 0.26f,
                                 .taper = 0.1f,
                                 .hump = 0.08f},
                        .cabin = {.screenZ = 0.52f,
                                  .roofFrontZ = 0.06f,
                                  .roofRearZ = -0.9f,
                                  .backZ = -1.78f,
                                  .height = 1.26f,
                                  .arch = 0.045f,
                                  .tumble = 0.16f,
                                  .pillarZ = -0.72f,
                                  .glassEndZ = -1.12f,
                                  .glassLean = 0.35f},
                        .dress = DressClassic};

// The back of the cabin is nearly upright, with only 0.14 between the end of the roof at -0.76 and
// backZ at -0.9, which leaves the length behind it for the bed. Moving backZ moves the bed, the
// bar and its lamps, but not the rear door, whose -0.72 is fixed in DressPickup.
const CarShape kPickup{.wheelbase = 3.15f,
                       .width = 2.02f,
                       .wheelRadius = 0.42f,
                       .wheelWidth = 0.33f,
                       .sill = 0.34f,
                       .archGap = 0.06f,
                       .flare = 0.045f,
                       .cladding = true,
                       .cowl = 1.22f,
                       .deck = 1.23f,
                       .waist = 0.012f,
                       .nose = {.overhang = 0.82f,
                                .height = 1.13f,
                                .lift = 0.04f,
                                .rake = 0.04f,
                                .sweep = 0.1f,
                                .corner = 0.16f,
                                .taper = 0.03f,
                                .hump = 0.02f},
                       .tail = {.overhang = 1,
                                .height = 1.23f,
                                .lift = 0.1f,
                                .rake = 0.03f,
                                .sweep = 0.02f,
                                .corner = 0.1f,
                                .taper = 0.015f,
                                .hump = 0},
                       .cabin = {.screenZ = 1.1f,
                                 .roofFrontZ = 0.52f,
                                 .roofRearZ = -0.76f,
                                 .backZ = -0.9f,
                                 .height = 1.76f,
                                 .arch = 0.02f,
                                 .tumble = 0.15f,
                                 .pillarZ = -0.05f,
                                 .glassEndZ = -0.66f,
                                 .glassLean = 0.06f},
                       .dress = DressPickup};

// The roof runs back to -1.86 and the cabin ends 0.12 further on. The spare wheel is centred at a
// fixed height of 0.98, so a new deck or tail height needs a check there.
const CarShape kOffRoader{.wheelbase = 2.62f,
                          .width = 1.92f,
                          .wheelRadius = 0.43f,
                          .wheelWidth = 0.34f,
                          .sill = 0.37f,
                          .archGap = 0.06f,
                          .flare = 0.07f,
                          .cladding = true,
                          .cowl = 1.22f,
                          .deck = 1.23f,
                          .waist = 0.005f,
                          .nose = {.overhang = 0.72f,
                                   .height = 1.14f,
                                   .lift = 0.06f,
                                   .rake = 0.03f,
                                   .sweep = 0.05f,
                                   .corner = 0.12f,
                                   .taper = 0.04f,
                                   .hump = 0.01f},
                          .tail = {.overhang = 0.74f,
                                   .height = 1.23f,
                                   .lift = 0.08f,
                                   .rake = 0.02f,
                                   .sweep = 0.02f,
                                   .corner = 0.12f,
                                   .taper = 0.01f,
                                   .hump = 0},
                          .cabin = {.screenZ = 0.76f,
                                    .roofFrontZ = 0.44f,
                                    .roofRearZ = -1.86f,
                                    .backZ = -1.98f,
                                    .height = 1.83f,
                                    .arch = 0.012f,
                                    .tumble = 0.1f,
                                    .pillarZ = -0.3f,
                                    .glassEndZ = -1.68f,
                                    .glassLean = 0.05f,
                                    .blackPillars = true},
                          .dress = DressOffRoader};

}  // namespace content
