// The fast cars.
#include "content/cars/body/fittings.h"
#include "content/cars/designs/designs.h"
#include "content/shapes/outlines.h"

namespace content {
namespace {

using namespace finish;

// Apart from the wheels and the glass, the look rests on rounded outlines: Soft rounds the corners
// of the grille and the lamp panels before they are cut or laid on.
void DressGrandTourer(Bodywork& body) {
  const Face& nose = body.nose;
  // The second argument of Soft sets how far the corners are rounded; where it is left out, as for
  // the lamps below, the default applies.
  nose.Grille(nose.Soft(Centered(0.44f, 0.54f, 0.14f, 0.72f), 0.1f), 4, kChrome);
  nose.Grille({{0.62f, 0.13f}, {0.85f, 0.15f}, {0.85f, 0.42f}, {0.66f, 0.32f}});
  // Heights above 1 run over the top edge of the nose. The lower a car's nose, the further its
  // lamps go: up to 1.04 on the coupe with a nose of 0.69, 1.17 here with 0.67, and 1.42 on the
  // hypercar with 0.5.
  nose.Inlay(nose.Soft({{0.57f, 0.8f}, {0.82f, 0.8f}, {0.9f, 1.17f}, {0.68f, 1.08f}}), kPiano);
  nose.Stroke({{0.62f, 0.85f}, {0.8f, 0.85f}, {0.86f, 1.09f}}, 0.016f, kBeam);
  nose.Inlay(nose.Circle({0.735f, 0.97f}, 0.034f), kBeam, 2);
  Badge(nose, 0.86f);
  Splitter(body, 0.04f);
  // Set beside the round lamp at (0.735, 0.97), not in the middle of the panel.
  body.result.headLamp = nose.Point({0.73f, 0.95f});

  const Face& tail = body.tail;
  tail.Inlay({{0.3f, 0.83f}, {0.5f, 0.74f}, {0.92f, 0.73f}, {0.95f, 0.87f}, {0.3f, 0.87f}}, kRuby);
  tail.Stroke({{0.33f, 0.85f}, {0.92f, 0.85f}}, 0.022f, kBrake);
  tail.Stroke({{0.54f, 0.77f}, {0.9f, 0.76f}}, 0.018f, kBrake);
  Badge(tail, 0.8f);
  Diffuser(body, 0.72f, 0.33f, 2);
  NumberPlate(body, 0.47f);
  Exhaust(body, {0.58f, 0.19f}, 0.05f, 1.6f);
  body.result.tailLamp = tail.Point({0.68f, 0.8f});

  // A tapering vent: 0.12 high at its front end, z = 0.92, and only 0.03 at its rear end, z = 0.5.
  body.side.Grille({{0.92f, 0.56f}, {0.5f, 0.62f}, {0.5f, 0.65f}, {0.92f, 0.68f}}, 1, kChrome);
  TopVent(body, {0.33f, 1.1f}, {0.1f, 0.46f}, 0);
  // A lip on the tail takes the place of a wing. None of the cars in these files has both.
  Ducktail(body, 0.075f);
}

// Built like the others, but with the pipes in the middle, a large wing and no number plate, which
// the supercar and the hypercar lack too.
void DressTrackCar(Bodywork& body) {
  const Face& nose = body.nose;
  nose.Grille(Centered(0.46f, 0.34f, 0.12f, 0.78f), 1);
  nose.Grille({{0.54f, 0.12f}, {0.87f, 0.12f}, {0.87f, 0.6f}, {0.5f, 0.52f}}, 2);
  nose.Inlay({{0.42f, 0.8f}, {0.86f, 0.8f}, {0.92f, 1.06f}, {0.52f, 0.95f}}, kPiano);
  nose.Stroke({{0.5f, 0.85f}, {0.85f, 0.87f}}, 0.026f, kAmber);
  nose.Stroke({{0.6f, 0.93f}, {0.87f, 0.99f}}, 0.02f, kBeam);
  Splitter(body, 0.11f);
  body.result.headLamp = nose.Point({0.72f, 0.9f});

  const Face& tail = body.tail;
  tail.Inlay(tail.Soft(Centered(0.86f, 0.92f, 0.62f, 0.9f), 0.06f), kCarbon);
  // Each stroke is an arrowhead: out by 0.11 to its tip at 0.76, then back to the same x. The
  // arrows are 0.14 apart and, with the mirror, point outwards on both sides. The last tip is at
  // 0.81, inside the carbon panel.
  for (const float x : {0.42f, 0.56f, 0.7f}) {
    tail.Stroke({{x, 0.68f}, {x + 0.11f, 0.76f}, {x, 0.84f}}, 0.036f, kBrake);
  }
  Badge(tail, 0.77f);
  Diffuser(body, 0.76f, 0.42f, 4);
  // At 0.46 the pipes sit above the diffuser, which is 0.42 high. If the diffuser grows, the pipes
  // have to rise with it. The same holds for the supercar, 0.43 over 0.38, and the hypercar, 0.62
  // over 0.42.
  Exhaust(body, {0.075f, 0.46f}, 0.056f);
  // Next to the tip of the middle arrow, which is at (0.67, 0.76).
  body.result.tailLamp = tail.Point({0.66f, 0.76f});

  body.side.Grille({{0.86f, 0.26f}, {0.74f, 0.26f}, {0.68f, 0.7f}, {0.86f, 0.7f}}, 3);
  TopVent(body, {0.2f, 1.42f}, {0.26f, 0.42f}, 4);
  // Half the span is 0.92 against half a width of 1.01. The fields are named, so those left out,
  // as chord is on the supercar, take the defaults of the wing's settings.
  Wing(body, {.height = 0.33f, .halfSpan = 0.92f, .chord = 0.32f, .setBack = 0, .plate = 0.2f});
}

// The nose is low and the engine sits behind the cabin, so the openings are large and the vents
// lie at the sides and behind the roof.
void DressSupercar(Bodywork& body) {
  const Face& nose = body.nose;
  nose.Grille(Centered(0.3f, 0.2f, 0.14f, 0.5f));
  // The inner edge keeps a strip of paint between this opening and the middle one: 0.1 at the
  // bottom, 0.4 against 0.3, and somewhat more further up.
  nose.Grille({{0.4f, 0.14f}, {0.87f, 0.14f}, {0.86f, 0.72f}, {0.32f, 0.54f}}, 2);
  nose.Inlay({{0.5f, 0.9f}, {0.8f, 0.92f}, {0.88f, 1.3f}, {0.66f, 1.2f}}, kPiano);
  nose.Stroke({{0.56f, 0.95f}, {0.78f, 0.97f}, {0.84f, 1.24f}}, 0.016f, kBeam);
  nose.Stroke({{0.66f, 1.08f}, {0.76f, 1.11f}}, 0.024f, kBeam);
  Splitter(body, 0.07f);
  body.result.headLamp = nose.Point({0.7f, 1.02f});

  const Face& tail = body.tail;
  tail.Grille(Centered(0.74f, 0.9f, 0.54f, 0.79f), 2);
  tail.Inlay({{0.3f, 0.8f}, {0.91f, 0.79f}, {0.94f, 0.9f}, {0.24f, 0.9f}}, kPiano);
  // Three bars 0.15 long in steps of 0.2, so the gaps are 0.05. The last ends at 0.89, inside the
  // gloss panel, and the tail lamp point at 0.64 lies on the middle one.
  for (const float x : {0.34f, 0.54f, 0.74f}) {
    tail.Stroke({{x, 0.85f}, {x + 0.15f, 0.85f}}, 0.04f, kBrake);
  }
  Diffuser(body, 0.74f, 0.38f, 3);
  Exhaust(body, {0.3f, 0.43f}, 0.058f, 1.3f);
  body.result.tailLamp = tail.Point({0.64f, 0.85f});

  body.side.Grille({{-0.6f, 0.34f}, {-0.84f, 0.3f}, {-0.94f, 0.76f}, {-0.36f, 0.7f}});
  // At x = 0 this is a single vent across the car, where an offset x gives one on each side. Its z
  // of -1.85 lies behind the end of the cabin at -1.68.
  TopVent(body, {0, -1.85f}, {0.9f, 0.24f}, 2);
  Wing(body, {.height = 0.13f, .halfSpan = 0.84f, .setBack = 0.06f, .plate = 0.07f});
}

// The fin is worked out from the cabin, the deck and the tail, while the rest is fixed. Only the
// pickup and the off-roader read their shape here as well.
void DressHypercar(Bodywork& body) {
  const CarShape& shape = body.shape;
  const Face& nose = body.nose;
  nose.Grille(Centered(0.86f, 0.7f, 0.12f, 0.58f), 1);
  // A painted bar that divides the grille. It stands 0.015 proud and runs from 0.08 to 0.62,
  // beyond the grille's 0.12 to 0.58, so that no dark slit shows at its ends.
  nose.Raise(Centered(0.05f, 0.16f, 0.08f, 0.62f), 0.015f, kPaint);
  nose.Inlay({{0.68f, 0.76f}, {0.86f, 0.72f}, {0.88f, 1.42f}, {0.74f, 1.36f}}, kPiano);
  // Three short strips, 0.19 apart and rising by 0.03 outwards. The head lamp point lies on the
  // middle one.
  for (const float y : {0.86f, 1.05f, 1.24f}) {
    nose.Stroke({{0.74f, y}, {0.84f, y + 0.03f}}, 0.022f, kBeam);
  }
  Splitter(body, 0.12f);
  body.result.headLamp = nose.Point({0.78f, 1.05f});

  const Face& tail = body.tail;
  tail.Grille(Centered(0.7f, 0.88f, 0.42f, 0.8f), 3, kCarbon);
  // Runs from past the centre along the top of the tail and then down and inwards at the end, so
  // the mirrored pair frames the grille.
  tail.Stroke({{-0.1f, 0.83f}, {0.9f, 0.83f}, {0.74f, 0.44f}}, 0.03f, kBrake);
  Diffuser(body, 0.72f, 0.42f, 4);
  Exhaust(body, {0.06f, 0.62f}, 0.05f);
  // With the pipe at 0.06 and the mirror this makes a row of four, evenly spaced to within 0.01:
  // 0.11 between these two and 0.12 across the middle.
  Exhaust(body, {0.17f, 0.62f}, 0.05f);
  body.result.tailLamp = tail.Point({0.72f, 0.82f});

  body.side.Grille({{-0.7f, 0.24f}, {-0.88f, 0.24f}, {-0.98f, 0.74f}, {-0.56f, 0.7f}}, 2);
  // A carbon strip along the sill that widens towards the rear, from 0.08 to 0.22. Its rear edge
  // leans like the front edge of the intake and ends close to it, so the two should be moved
  // together.
  body.side.Inlay({{0.9f, 0.2f}, {-0.72f, 0.2f}, {-0.66f, 0.42f}, {0.9f, 0.28f}}, kCarbon);
  TopVent(body, {0.2f, 1.62f}, {0.3f, 0.2f}, 1);
  // A fin down the engine cover.
  const float finZ = shape.cabin.roofRearZ;
  // Pen gives back a reference to the builder for this finish, so the fin is added to the body
  // itself and not to a copy.
  MeshBuilder& fin = body.Pen(kSpoiler);
  {
    // Turns the drawing plane by 90 degrees so that the first coordinate of the outline becomes
    // the car's z. The named object holds the turn until the closing brace, and the block keeps it
    // from lasting into later work with this builder.
    const auto sideways = fin.At({}, Euler(0, -90, 0));
    // Starts at the end of the roof, 0.05 below its height, and has its lower corners 0.02 under
    // the deck and the tail, so the edges sink into the body: 1.12 - 0.05 = 1.07 and 0.86 - 0.02 =
    // 0.84. The extrusion covers one side of the centre line only, and the mirror doubles it from
    // 0.012 to 0.024.
    fin.Extrude({{finZ, shape.cabin.height - 0.05f},
                 {shape.TailZ() + 0.3f, shape.cabin.height - 0.02f},
                 {shape.TailZ() + 0.45f, shape.tail.height - 0.02f},
                 {shape.cabin.backZ, shape.deck - 0.02f}},
                -0.012f, 0);
  }
  // The tallest end plates of the four wings, 0.24, and the widest span, 0.96 of a possible 1.04
  // on each side.
  Wing(body,
       {.height = 0.25f, .halfSpan = 0.96f, .chord = 0.34f, .setBack = 0.02f, .plate = 0.24f});
}

}  // namespace

// The roof begins at -0.12, behind the middle of the z axis, which no other car's does, and so
// leaves a long bonnet. The nose has no taper of its own and takes the default.
const CarShape kGrandTourer{.wheelbase = 2.8f,
                            .width = 1.98f,
                            .wheelRadius = 0.365f,
                            .wheelWidth = 0.3f,
                            .sill = 0.15f,
                            .archGap = 0.03f,
                            .flare = 0.012f,
                            .cowl = 0.92f,
                            .deck = 0.97f,
                            .waist = 0.05f,
                            .nose = {.overhang = 0.92f,
                                     .height = 0.67f,
                                     .rake = 0.12f,
                                     .sweep = 0.26f,
                                     .corner = 0.32f,
                                     .hump = 0.06f},
                            .tail = {.overhang = 0.88f,
                                     .height = 0.93f,
                                     .lift = 0.1f,
                                     .rake = 0.12f,
                                     .sweep = 0.18f,
                                     .corner = 0.3f,
                                     .taper = 0.09f,
                                     .hump = 0.06f},
                            .cabin = {.screenZ = 0.64f,
                                      .roofFrontZ = -0.12f,
                                      .roofRearZ = -1.02f,
                                      .backZ = -1.98f,
                                      .height = 1.29f,
                                      .arch = 0.04f,
                                      .tumble = 0.22f,
                                      .pillarZ = -0.84f,
                                      .glassEndZ = -1.38f,
                                      .glassLean = 0.55f},
                            .dress = DressGrandTourer};

// Leaves out tumble and glassLean, so the lean of the cabin's sides and glass comes from the
// defaults. The sill of 0.12 is lower than on the grand tourer, with its 0.15.
const CarShape kTrackCar{.wheelbase = 2.7f,
                         .width = 2.02f,
                         .wheelRadius = 0.355f,
                         .wheelWidth = 0.33f,
                         .sill = 0.12f,
                         .archGap = 0.025f,
                         .flare = 0.045f,
                         .cowl = 0.88f,
                         .deck = 0.96f,
                         .waist = 0.06f,
                         .nose = {.overhang = 0.9f,
                                  .height = 0.68f,
                                  .rake = 0.1f,
                                  .sweep = 0.18f,
                                  .corner = 0.2f,
                                  .taper = 0.04f,
                                  .hump = 0.06f},
                         .tail = {.overhang = 0.86f,
                                  .height = 0.96f,
                                  .lift = 0.08f,
                                  .rake = 0.06f,
                                  .sweep = 0.08f,
                                  .corner = 0.18f,
                                  .taper = 0.05f,
                                  .hump = 0.03f},
                         .cabin = {.screenZ = 0.8f,
                                   .roofFrontZ = 0.1f,
                                   .roofRearZ = -0.85f,
                                   .backZ = -1.6f,
                                   .height = 1.27f,
                                   .arch = 0.035f,
                                   .pillarZ = -0.55f,
                                   .glassEndZ = -1.1f,
                                   .blackPillars = true},
                         .dress = DressTrackCar};

// The windscreen is very flat: from 1.18 to 0.24 it runs back 0.94 while rising only from the cowl
// at 0.8 to 1.16. The cabin ends at -1.68, and the vent behind it in DressSupercar does not follow
// if that changes.
const CarShape kSupercar{.wheelbase = 2.68f,
                         .width = 2.04f,
                         .wheelRadius = 0.35f,
                         .wheelWidth = 0.32f,
                         .sill = 0.13f,
                         .archGap = 0.028f,
                         .flare = 0.012f,
                         .cowl = 0.8f,
                         .deck = 0.95f,
                         .waist = 0.06f,
                         .nose = {.overhang = 0.98f,
                                  .height = 0.54f,
                                  .rake = 0.12f,
                                  .sweep = 0.3f,
                                  .corner = 0.2f,
                                  .taper = 0.05f,
                                  .hump = 0.11f},
                         .tail = {.overhang = 0.82f,
                                  .height = 0.92f,
                                  .lift = 0.09f,
                                  .rake = 0.05f,
                                  .sweep = 0.12f,
                                  .corner = 0.18f,
                                  .taper = 0.05f,
                                  .hump = 0.05f},
                         .cabin = {.screenZ = 1.18f,
                                   .roofFrontZ = 0.24f,
                                   .roofRearZ = -0.52f,
                                   .backZ = -1.68f,
                                   .height = 1.16f,
                                   .arch = 0.035f,
                                   .tumble = 0.25f,
                                   .pillarZ = -0.42f,
                                   .glassEndZ = -0.8f,
                                   .glassLean = 0.3f},
                         .dress = DressSupercar};

// The low nose is offset by a hump of 0.17, the largest of all the cars. Changing roofRearZ,
// backZ, the cabin's height, the deck or the tail also reshapes the fin, whose corners are taken
// from them.
const CarShape kHypercar{.wheelbase = 2.78f,
                         .width = 2.08f,
                         .wheelRadius = 0.355f,
                         .wheelWidth = 0.34f,
                         .sill = 0.11f,
                         .archGap = 0.025f,
                         .flare = 0.012f,
                         .cowl = 0.75f,
                         .deck = 0.86f,
                         .waist = 0.11f,
                         .nose = {.overhang = 1.02f,
                                  .height = 0.5f,
                                  .rake = 0.16f,
                                  .sweep = 0.28f,
                                  .corner = 0.26f,
                                  .taper = 0.03f,
                                  .hump = 0.17f},
                         .tail = {.overhang = 0.92f,
                                  .height = 0.85f,
                                  .lift = 0.08f,
                                  .rake = 0.03f,
                                  .sweep = 0.1f,
                                  .corner = 0.16f,
                                  .taper = 0.03f,
                                  .hump = 0.12f},
                         .cabin = {.screenZ = 1.2f,
                                   .roofFrontZ = 0.34f,
                                   .roofRearZ = -0.42f,
                                   .backZ = -1.6f,
                                   .height = 1.12f,
                                   .arch = 0.04f,
                                   .tumble = 0.32f,
                                   .pillarZ = -0.36f,
                                   .glassEndZ = -0.7f,
                                   .blackPillars = true},
                         .dress = DressHypercar};

}  // namespace content
