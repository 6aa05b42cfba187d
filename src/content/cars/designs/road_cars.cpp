// The everyday cars.
#include "content/cars/body/fittings.h"
#include "content/cars/designs/designs.h"
#include "content/shapes/outlines.h"

namespace content {
namespace {

using namespace finish;

// The lamps are built up in layers: a gloss panel first, then lit parts at 2 and, on the tail,
// lines at 3.
void DressCoupe(Bodywork& body) {
  const Face& nose = body.nose;
  nose.Grille(nose.Soft(Centered(0.5f, 0.4f, 0.13f, 0.6f)), 3);
  nose.Grille({{0.6f, 0.13f}, {0.86f, 0.15f}, {0.85f, 0.52f}, {0.66f, 0.42f}}, 1);
  nose.Inlay({{0.44f, 0.76f}, {0.8f, 0.76f}, {0.92f, 1.04f}, {0.58f, 0.97f}}, kPiano);
  nose.Stroke({{0.5f, 0.8f}, {0.78f, 0.8f}, {0.88f, 0.99f}}, 0.018f, kBeam);
  nose.Inlay(nose.Circle({0.64f, 0.895f}, 0.026f), kBeam, 2);
  nose.Inlay(nose.Circle({0.745f, 0.91f}, 0.028f), kBeam, 2);
  Badge(nose, 0.8f);
  Splitter(body, 0.045f);
  // Lies between the two round lamps at 0.64 and 0.745, and so stands for the pair.
  body.result.headLamp = nose.Point({0.7f, 0.88f});

  const Face& tail = body.tail;
  tail.Inlay(Centered(0.5f, 0.5f, 0.755f, 0.875f), kPiano);
  // Takes over from the centre panel, which ends at 0.5, and starts at 0.36 so that the two
  // overlap. Both share one finish, so the overlap does not show.
  tail.Inlay({{0.36f, 0.755f}, {0.46f, 0.67f}, {0.86f, 0.68f}, {0.915f, 0.875f}, {0.36f, 0.875f}},
             kPiano);
  tail.Inlay({{0.43f, 0.78f}, {0.49f, 0.715f}, {0.84f, 0.72f}, {0.88f, 0.83f}, {0.43f, 0.83f}},
             kEmber, 2);
  // One line that starts past the centre, runs outwards along the top of the lamp, turns down at
  // 0.88 and comes back underneath. With its mirror image it joins both lamps into one light bar.
  tail.Stroke({{-0.1f, 0.835f}, {0.88f, 0.84f}, {0.84f, 0.715f}, {0.5f, 0.71f}}, 0.026f, kBrake, 3);
  tail.Stroke({{0.56f, 0.772f}, {0.76f, 0.775f}}, 0.016f, kLens, 3);
  tail.Grille({{0.6f, 0.37f}, {0.83f, 0.33f}, {0.85f, 0.48f}, {0.64f, 0.45f}});
  // The lower edge of the boot lid: down from the lamp, then across to the centre, where the
  // mirrored half meets it.
  tail.Stroke({{0.44f, 0.66f}, {0.38f, 0.585f}, {-0.1f, 0.585f}}, 0.008f, kSeam, 0);
  Diffuser(body, 0.7f, 0.3f, 2);
  // A short light in the middle: it reaches 0.09 to each side once mirrored.
  tail.Stroke({{-0.1f, 0.245f}, {0.09f, 0.245f}}, 0.026f, kBrake);
  NumberPlate(body, 0.45f);
  Badge(tail, 0.67f);
  // Two pipes 0.11 apart on this side, so four on the car.
  Exhaust(body, {0.64f, 0.16f}, 0.046f);
  Exhaust(body, {0.53f, 0.16f}, 0.046f);
  body.result.tailLamp = tail.Point({0.68f, 0.78f});

  body.side.Grille({{0.8f, 0.46f}, {0.76f, 0.46f}, {0.72f, 0.68f}, {0.81f, 0.68f}});
  TopVent(body, {0.36f, 1.35f}, {0.15f, 0.26f}, 3);
  // The half span of 0.8 stays within half the car's width, 1.92 / 2 = 0.96. The other wings keep
  // inside their cars in the same way.
  Wing(body, {.height = 0.15f, .halfSpan = 0.8f, .chord = 0.29f, .setBack = 0.08f});
}

// The lamps are pairs of round ones on a gloss panel, and the tail ends in a spoiler on the roof
// instead of a wing or a ducktail.
void DressHotHatch(Bodywork& body) {
  const Face& nose = body.nose;
  nose.Grille(nose.Soft(Centered(0.42f, 0.54f, 0.12f, 0.5f)), 2);
  nose.Grille(Centered(0.4f, 0.47f, 0.72f, 0.88f), 1, kChrome);
  nose.Inlay(nose.Soft({{0.62f, 0.15f}, {0.86f, 0.15f}, {0.86f, 0.46f}, {0.68f, 0.42f}}), kCarbon);
  nose.Inlay(nose.Circle({0.76f, 0.3f}, 0.04f), kBeam, 2);
  nose.Inlay(nose.Soft({{0.46f, 0.72f}, {0.87f, 0.72f}, {0.93f, 0.99f}, {0.53f, 0.92f}}), kPiano);
  RoundLamp(nose, {0.62f, 0.825f}, 0.046f, kBeam, kLens);
  RoundLamp(nose, {0.78f, 0.84f}, 0.054f, kBeam, kLens);
  Splitter(body, 0.035f);
  // Midway between the two round lamps: (0.62 + 0.78) / 2 = 0.7, and about 0.83 in height.
  // Shifting either lamp shifts this midpoint.
  body.result.headLamp = nose.Point({0.7f, 0.83f});

  const Face& tail = body.tail;
  tail.Inlay(tail.Soft({{0.52f, 0.72f}, {0.96f, 0.68f}, {0.96f, 0.9f}, {0.42f, 0.88f}}), kRuby);
  tail.Stroke({{0.5f, 0.845f}, {0.88f, 0.855f}, {0.88f, 0.73f}}, 0.028f, kBrake);
  tail.Stroke({{0.58f, 0.76f}, {0.76f, 0.755f}}, 0.02f, kLens);
  // The hatch's lower edge. It ends at (0.66, 0.7), where it meets the lower edge of the lamp, so
  // it has to follow when the lamp's outline changes.
  tail.Stroke({{-0.1f, 0.575f}, {0.6f, 0.575f}, {0.66f, 0.7f}}, 0.009f, kSeam, 0);
  Diffuser(body, 0.62f, 0.27f, 0);
  NumberPlate(body, 0.41f);
  Badge(tail, 0.78f);
  // So close to the centre line that, with its mirror image, it makes a pair of pipes in the
  // middle, 0.15 apart.
  Exhaust(body, {0.075f, 0.14f}, 0.05f);
  body.result.tailLamp = tail.Point({0.72f, 0.8f});
  RoofSpoiler(body, 0.24f);
}

// Most of the trim is chrome lines that are fitted to the edges of other parts, so these numbers
// depend on one another.
void DressSaloon(Bodywork& body) {
  const Face& nose = body.nose;
  nose.Grille(Centered(0.32f, 0.42f, 0.46f, 0.88f), 4, kChrome);
  // Follows the corners of the grille above, (0.32, 0.46) and (0.42, 0.88), and closes the frame
  // past the centre line. A new grille outline needs the same numbers here.
  nose.Stroke({{-0.1f, 0.46f}, {0.32f, 0.46f}, {0.42f, 0.88f}, {-0.1f, 0.88f}}, 0.022f, kChrome);
  nose.Grille(Centered(0.5f, 0.42f, 0.1f, 0.32f), 1);
  nose.Grille({{0.58f, 0.1f}, {0.86f, 0.12f}, {0.86f, 0.44f}, {0.56f, 0.32f}}, 1, kChrome);
  nose.Inlay({{0.47f, 0.7f}, {0.88f, 0.72f}, {0.94f, 0.95f}, {0.5f, 0.89f}}, kPiano);
  nose.Stroke({{0.53f, 0.86f}, {0.9f, 0.905f}}, 0.018f, kBeam);
  nose.Stroke({{0.56f, 0.765f}, {0.66f, 0.77f}}, 0.04f, kBeam);
  nose.Stroke({{0.73f, 0.78f}, {0.84f, 0.79f}}, 0.04f, kBeam);
  body.result.headLamp = nose.Point({0.7f, 0.8f});

  const Face& tail = body.tail;
  tail.Inlay({{0.34f, 0.74f}, {0.94f, 0.69f}, {0.97f, 0.88f}, {0.3f, 0.86f}}, kRuby);
  tail.Stroke({{0.35f, 0.83f}, {0.93f, 0.845f}}, 0.022f, kBrake);
  tail.Stroke({{0.58f, 0.755f}, {0.9f, 0.735f}}, 0.022f, kBrake);
  tail.Stroke({{0.39f, 0.768f}, {0.52f, 0.76f}}, 0.018f, kLens);
  // Stops at 0.29, just before the inner edge of the lamp, which is about 0.3 at this height. The
  // strip thus links the two lamps without running over them.
  tail.Stroke({{-0.1f, 0.85f}, {0.29f, 0.85f}}, 0.018f, kChrome);
  // Lies just above the diffuser, whose height is 0.27, and is slightly wider than it.
  tail.Stroke({{-0.1f, 0.28f}, {0.78f, 0.28f}}, 0.014f, kChrome);
  Diffuser(body, 0.76f, 0.27f, 0);
  NumberPlate(body, 0.69f);
  Exhaust(body, {0.6f, 0.14f}, 0.038f, 2.2f);
  body.result.tailLamp = tail.Point({0.7f, 0.79f});
  // The value is a z between the pillar at -0.32 and the back of the cabin at -1.84. The other
  // cars with a rear door keep to the same range, so check it when the cabin is moved.
  RearDoor(body, -1.2f);
  Ducktail(body, 0.045f);
}

// The lamps sit side by side on shared layers, so it is the gaps between them that keep them
// apart.
void DressRallyWagon(Bodywork& body) {
  const Face& nose = body.nose;
  nose.Grille(Centered(0.36f, 0.44f, 0.66f, 0.88f), 2);
  nose.Grille(nose.Soft(Centered(0.5f, 0.44f, 0.14f, 0.5f)), 2);
  nose.Inlay({{0.48f, 0.68f}, {0.9f, 0.7f}, {0.93f, 0.94f}, {0.5f, 0.89f}}, kPiano);
  nose.Inlay({{0.53f, 0.73f}, {0.78f, 0.74f}, {0.8f, 0.88f}, {0.54f, 0.85f}}, kBeam, 2);
  // On the same layer as the white lamp beside it, so the two must not overlap. Their edges lean
  // alike and stay 0.03 apart: 0.78 to 0.81 at the bottom, 0.8 to 0.83 at the top.
  nose.Inlay({{0.81f, 0.745f}, {0.88f, 0.75f}, {0.9f, 0.9f}, {0.83f, 0.885f}}, kAmber, 2);
  RoundLamp(nose, {0.72f, 0.33f}, 0.085f, kCarbon, kBeam, 1);
  Splitter(body, 0.04f);

  // Belongs to the main lamp, not to the round one lower down at 0.33.
  body.result.headLamp = nose.Point({0.68f, 0.8f});

  const Face& tail = body.tail;
  tail.Inlay(Centered(0.6f, 0.6f, 0.78f, 0.88f), kPiano);
  // Starts at 0.56 while the dark band reaches 0.6, so it is laid one layer higher to cover the
  // band's end. The light strips on it need layer 3 for the same reason.
  tail.Inlay({{0.56f, 0.64f}, {0.96f, 0.62f}, {0.96f, 0.9f}, {0.56f, 0.89f}}, kRuby, 2);
  tail.Stroke({{0.61f, 0.84f}, {0.9f, 0.845f}}, 0.04f, kBrake, 3);
  tail.Stroke({{0.61f, 0.69f}, {0.9f, 0.68f}}, 0.04f, kBrake, 3);
  // The amber strip runs halfway between the two brake strips, about 0.075 from each, and is
  // thinner than they are: 0.022 against 0.04.
  tail.Stroke({{0.61f, 0.765f}, {0.9f, 0.765f}}, 0.022f, kAmber, 3);
  Diffuser(body, 0.8f, 0.3f, 3);
  NumberPlate(body, 0.66f);
  Exhaust(body, {0.62f, 0.16f}, 0.062f);
  body.result.tailLamp = tail.Point({0.76f, 0.8f});
  RearDoor(body, -1.15f);
  HoodScoop(body, 1.62f, 0.28f, 0.075f);
  RoofRails(body, kCarbon);
  RoofSpoiler(body, 0.3f);
}

}  // namespace

// Sets no sill, archGap, flare or waist, so these come from CarShape and change with its defaults.
// The roof ends at -0.84 and the cabin only at -1.72, which gives the long sloping back.
const CarShape kCoupe{
    .wheelbase = 2.6f,
    .width = 1.92f,
    .wheelRadius = 0.35f,
    .wheelWidth = 0.29f,
    .cowl = 0.9f,
    .deck = 0.98f,
    .nose = {.overhang = 0.88f, .height = 0.69f, .rake = 0.15f, .sweep = 0.24f, .hump = 0.05f},
    .tail = {.overhang = 0.82f,
             .height = 0.97f,
             .lift = 0.14f,
             .rake = 0.12f,
             .sweep = 0.13f,
             .corner = 0.22f,
             .taper = 0.1f,
             .hump = 0.04f},
    .cabin = {.screenZ = 0.92f,
              .roofFrontZ = 0.17f,
              .roofRearZ = -0.84f,
              .backZ = -1.72f,
              .height = 1.31f,
              .pillarZ = -0.55f,
              .glassEndZ = -1.2f,
              .glassLean = 0.42f},
    .dress = DressCoupe};

// The side glass ends at -1.2, ahead of the roof's end at -1.32, which leaves a solid rear pillar.
// Of the twelve cars only the pickup and the off-roader share this; on the others the glass
// reaches further back than the roof.
const CarShape kHotHatch{.wheelbase = 2.48f,
                         .width = 1.84f,
                         .wheelRadius = 0.335f,
                         .flare = 0.03f,
                         .cowl = 0.94f,
                         .deck = 1.03f,
                         .waist = 0.025f,
                         .nose = {.overhang = 0.78f, .height = 0.76f, .rake = 0.13f},
                         .tail = {.overhang = 0.62f,
                                  .height = 1.02f,
                                  .lift = 0.06f,
                                  .rake = 0.12f,
                                  .sweep = 0.09f,
                                  .corner = 0.2f,
                                  .taper = 0.05f,
                                  .hump = 0.01f},
                         .cabin = {.screenZ = 0.98f,
                                   .roofFrontZ = 0.26f,
                                   .roofRearZ = -1.32f,
                                   .backZ = -1.72f,
                                   .height = 1.44f,
                                   .arch = 0.04f,
                                   .tumble = 0.17f,
                                   .pillarZ = -0.42f,
                                   .glassEndZ = -1.2f,
                                   .glassLean = 0.22f,
                                   .blackPillars = true},
                         .dress = DressHotHatch};

// From the end of the roof to backZ is 0.76, much more than the 0.38 of the rally wagon, which
// gives a separate boot instead of a steep hatch.
const CarShape kSaloon{
    .wheelbase = 2.88f,
    .width = 1.92f,
    .wheelRadius = 0.355f,
    .flare = 0.014f,
    .cowl = 0.95f,
    .deck = 1.02f,
    .waist = 0.02f,
    .nose = {.overhang = 0.84f, .height = 0.78f, .rake = 0.08f, .sweep = 0.18f, .hump = 0.02f},
    .tail = {.overhang = 0.98f,
             .height = 0.99f,
             .lift = 0.09f,
             .rake = 0.12f,
             .sweep = 0.12f,
             .taper = 0.09f,
             .hump = 0.015f},
    .cabin = {.screenZ = 0.92f,
              .roofFrontZ = 0.2f,
              .roofRearZ = -1.08f,
              .backZ = -1.84f,
              .height = 1.42f,
              .tumble = 0.19f,
              .pillarZ = -0.32f,
              .glassEndZ = -1.42f,
              .glassLean = 0.42f},
    .dress = DressSaloon};

// The roof reaches back to -1.72 and then drops from 1.47 to a deck of 1.03 over only 0.38 of
// length. The fixed z of the rear door, -1.15, must stay ahead of backZ.
const CarShape kRallyWagon{.wheelbase = 2.66f,
                           .width = 1.88f,
                           .wheelRadius = 0.35f,
                           .sill = 0.2f,
                           .archGap = 0.045f,
                           .flare = 0.04f,
                           .cowl = 0.98f,
                           .deck = 1.03f,
                           .waist = 0.03f,
                           .nose = {.overhang = 0.84f,
                                    .height = 0.8f,
                                    .rake = 0.1f,
                                    .sweep = 0.15f,
                                    .corner = 0.2f,
                                    .hump = 0.02f},
                           .tail = {.overhang = 0.88f,
                                    .height = 1.02f,
                                    .lift = 0.07f,
                                    .rake = 0.1f,
                                    .sweep = 0.08f,
                                    .corner = 0.18f,
                                    .taper = 0.05f,
                                    .hump = 0.01f},
                           .cabin = {.screenZ = 0.92f,
                                     .roofFrontZ = 0.26f,
                                     .roofRearZ = -1.72f,
                                     .backZ = -2.1f,
                                     .height = 1.47f,
                                     .arch = 0.03f,
                                     .tumble = 0.16f,
                                     .pillarZ = -0.3f,
                                     .glassEndZ = -1.78f,
                                     .glassLean = 0.22f},
                           .dress = DressRallyWagon};

}  // namespace content
