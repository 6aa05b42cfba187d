// The pieces that several cars share, each fitted to the body it is given.
#pragma once

#include "content/cars/body/bodywork.h"

namespace content {

/// An outline across the centre line, given its half widths at the bottom and the top.
Outline Centered(float bottomHalf, float topHalf, float bottom, float top);

/// A round lamp in a ring; the radius is in metres.
void RoundLamp(const Face& face, Vec2 at, float radius, Finish ring, Finish glass, int layer = 2);
void NumberPlate(Bodywork& body, float y);
void Badge(const Face& face, float y);
/// A tail pipe, `stretch` times as wide as it is high, that stands out by `reach` metres.
void Exhaust(Bodywork& body, Vec2 at, float radius, float stretch = 1, float reach = 0.06f);
/// A blade under the nose that stands out by `reach` metres.
void Splitter(Bodywork& body, float reach);
/// A dark panel under the tail, up to `top`, with fins.
void Diffuser(Bodywork& body, float halfWidth, float top, int fins);
/// A bar across an end, between two heights.
void Bumper(const Face& face, float bottom, float top, Finish finish);

/// A wing on two posts; metres.
struct WingShape {
  float height = 0.17f;  ///< Above the deck.
  float halfSpan = 0.76f;
  float chord = 0.26f;
  float setBack = 0.12f;  ///< From the tail to its trailing edge.
  float plate = 0.1f;     ///< The end plates' height.
};
void Wing(Bodywork& body, const WingShape& wing);
/// A lip that rises from the edge of the boot.
void Ducktail(Bodywork& body, float height);
void RoofSpoiler(Bodywork& body, float reach);
/// An air scoop on the hood, with its mouth at `frontZ`.
void HoodScoop(Bodywork& body, float frontZ, float halfWidth, float height);
/// A pair of slatted vents in the hood or the deck; x and z in metres.
void TopVent(Bodywork& body, Vec2 center, Vec2 size, int slats);
void RoofRails(Bodywork& body, Finish finish);
/// A row of four lamps across the car at that height and z.
void LampBar(Bodywork& body, float y, float z);
/// The shut line and handle of a rear door that ends at `backZ`.
void RearDoor(Bodywork& body, float backZ);

}  // namespace content
