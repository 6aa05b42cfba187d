/*
 * Builds the props that the regions share: trees, boulders, lamps, signs, ramps and beacons. Most
 * add their shapes to the mesh builders of a Scenery, picked by how a part is drawn, and give it a
 * plain box as obstacle where a car can hit them. Sizes and shades vary through the scenery's
 * random generator, so adding or dropping a draw changes what is placed after it. AddBeacon
 * differs: it makes a game object with a mesh of its own and returns it.
 */
#include "content/world/kit/furniture.h"

#include "content/shapes/outlines.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"

namespace content::map {
namespace {

// One size for all trees, whatever their height; crowns and fronds have no obstacle.
constexpr Vec3 kTrunk{0.5f, 4, 0.5f};

/// A rough ball of twenty faces.
void AddLump(MeshBuilder& b, Vec3 center, Vec3 radii, float yaw) {
  constexpr int kSides = 5;
  const auto place = b.At(center, Euler(0, yaw, 0), radii);
  // Ten corners around the middle, 36 degrees apart and by turns above and below it. Step 10 comes
  // round to 360 degrees, so the loop below can run past the last corner without wrapping.
  const auto corner = [](int step) {
    return Raised(Bearing(static_cast<float>(step) * 180 / kSides) * 0.95f,
                  step % 2 == 0 ? 0.45f : -0.45f);
  };
  // Each of the five passes adds one face at the top, two in the belt and one at the bottom, which
  // is flatter: its tip is at -0.8, not -1.
  for (int step = 0; step < 2 * kSides; step += 2) {
    b.Triangle(corner(step), kUp, corner(step + 2));
    b.Triangle(corner(step), corner(step + 2), corner(step + 1));
    b.Triangle(corner(step + 1), corner(step + 2), corner(step + 3));
    b.Triangle(corner(step + 1), corner(step + 3), -kUp * 0.8f);
  }
}

}  // namespace

// Geometry goes into `into`, while the obstacle and the random draws come from `s`. At a height of
// 10 the trunk ends at 5 and the main crown spans about 3.8 to 9.2, which hides the trunk's open
// end; a smaller lump leans 1.2 to one side above it.
void AddBroadleaf(Scenery& s, MeshBuilder& into, Vec3 base, float height, Color leaves) {
  const float girth = height * 0.035f;
  into.SetColor(kBark).Lathe(base, {{girth * 1.3f, -0.5f}, {girth * 0.7f, height * 0.5f}}, 4);
  into.SetColor(leaves.Shaded(s.rng.Range(0.88f, 1.12f)));
  AddLump(into, base + kUp * height * 0.62f, Vec3(0.33f, 0.3f, 0.33f) * height,
          s.rng.Range(0, 360));
  into.SetColor(leaves.Shaded(1.18f));
  const Vec2 lean = Bearing(s.rng.Range(0, 360)) * 0.12f;
  AddLump(into, base + Raised(lean, 0.82f) * height, Vec3(0.21f * height), s.rng.Range(0, 360));
  s.Obstacle(base, kTrunk);
}

void AddPine(Scenery& s, Vec3 base, float height) {
  const Color needles = Lerp(kPine, kLeaf, s.rng.Range(0, 0.55f));
  s.Obstacle(base, kTrunk);
  // Scaled by the height, so the numbers below are shares of it.
  const auto place = s.bulk.At(base, Euler(0, s.rng.Range(0, 360), 0), Vec3(height));
  s.bulk.SetColor(kBark).Lathe({}, {{0.035f, -0.06f}, {0.025f, 0.3f}}, 3);
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    // Tiers begin at 0.17, 0.39 and 0.61 and are 0.42 tall, so each covers the tip of the one
    // below; the last ends at 1.03.
    const float bottom = 0.17f + tier * 0.22f;
    s.bulk.SetColor(needles.Shaded(0.92f + tier * 0.11f));
    s.bulk.Lathe({}, {{0.25f - tier * 0.055f, bottom}, {0, bottom + 0.42f}}, 6);
  }
}

void AddPalm(Scenery& s, Vec3 base, float height) {
  constexpr int kFronds = 7;
  const Vec3 crown = base + Raised(Bearing(s.rng.Range(0, 360)) * 0.7f, height);
  s.detail.SetColor(kWood).Rod(base, crown, 0.2f, 4);
  for (int frond = 0; frond < kFronds; ++frond) {
    // Fronds are about 51 degrees apart and stray by 12 at most, so two neighbours keep at least
    // 27 between them.
    const float yaw = static_cast<float>(frond) * 360 / kFronds + s.rng.Range(-12, 12);
    const auto place = s.detail.At(crown, Euler(s.rng.Range(-14, 14), yaw, 0));
    const Vec3 left{-0.62f, 0.55f, 1.8f};
    const Vec3 right{0.62f, 0.55f, 1.8f};
    const Vec3 tip{0, -0.8f, 3.9f};
    s.detail.SetColor(kLeaf.Shaded(1.15f)).Triangle({}, left, right).Triangle(left, tip, right);
    // The same two triangles wound the other way and in another colour, so that a frond has an
    // underside when seen from below.
    s.detail.SetColor(kGrass).Triangle({}, right, left).Triangle(left, right, tip);
  }
  s.Obstacle(base, kTrunk);
}

void AddBoulder(Scenery& s, Vec3 base, float radius, Color color) {
  s.bulk.SetColor(color.Shaded(s.rng.Range(0.85f, 1.1f)));
  // The middle lies only 0.15 of the radius above the ground, so the lower part is buried and the
  // rock does not seem to float on a slope.
  AddLump(s.bulk, base + kUp * radius * 0.15f, Vec3(1, s.rng.Range(0.6f, 0.9f), 0.85f) * radius,
          s.rng.Range(0, 360));
  s.Obstacle(base, Vec3(1.2f, 0.7f, 1.2f) * radius);
}

void AddLightPool(MeshBuilder& glow, Vec3 center, float radius, Color color) {
  constexpr int kSides = 10;
  // The middle has the full colour and the rim the same colour at zero alpha, so the light fades
  // outwards. The rim's vertices must follow the middle directly, as the triangles count from its
  // index; the remainder joins the last one to the first.
  const std::uint32_t middle = glow.SetColor(color).AddVertex(center, kUp);
  glow.SetColor(color.WithAlpha(0));
  for (int side = 0; side < kSides; ++side) {
    glow.AddVertex(center + Raised(Bearing(static_cast<float>(side) * 360 / kSides) * radius), kUp);
  }
  for (std::uint32_t side = 0; side < kSides; ++side) {
    glow.AddTriangle(middle, middle + 1 + (side + 1) % kSides, middle + 1 + side);
  }
}

void AddStreetLamp(Scenery& s, Vec3 base, float yaw) {
  constexpr Vec3 kHead{0, 8.5f, 2.9f};
  const auto place = s.At(base, yaw);
  s.detail.SetColor(kSlate).Lathe({}, {{0.17f, -0.2f}, {0.09f, 8}}, 4);
  s.detail.Beam({0, 7.9f, 0}, kHead + Vec3(0, 0.18f, 0.5f), {0.14f, 0.12f});
  s.lamps.SetColor(kLampLight).Box(kHead, {0.42f, 0.16f, 1.1f});
  // Taking off the base's height puts the pool at 0.17 on the map, however high the lamp's foot
  // stands: a base at 0.12 gives 0.05 here.
  AddLightPool(s.glow, {0, 0.17f - base.y, 4.5f}, 12, kWarmLight.WithAlpha(0.3f));
  // Two upright discs crossed at right angles, so that the glow at the head is seen from any side.
  for (const float turn : {0.0f, 90.0f}) {
    const auto upright = s.glow.At(kHead, Euler(90, turn, 0));
    AddLightPool(s.glow, {}, 1.3f, kWarmLight.WithAlpha(0.6f));
  }
  s.Obstacle({}, {0.3f, 8, 0.3f});
}

void AddSignboard(Scenery& s, const Site& site, const std::string& text, Color color) {
  const auto place = s.At(site.position, site.yaw);
  // Grows with the text: 13 characters give 1.6 + 9.75 = 11.35. It counts bytes, so a character of
  // several bytes widens the board more.
  const float width = 1.6f + 0.75f * static_cast<float>(text.size());
  for (const float side : {-1.0f, 1.0f}) {
    s.SolidBlock({side * (width / 2 - 0.6f), -1, 0.3f}, {0.25f, 6, 0.25f}, kSteel);
  }
  // Larger than the coloured board and set a little behind it, so that it shows as a border; the
  // letters stand in front, towards negative z.
  s.lamps.SetColor(kChalk).Box({0, 4.6f, 0.1f}, {width + 0.3f, 2.7f, 0.12f});
  s.lamps.SetColor(color).Box({0, 4.6f, 0}, {width, 2.4f, 0.16f});
  s.Lettering({0, 4.6f, -0.2f}, text, 1.4f, kWhite);
}

void AddRamp(Scenery& s, const Site& site, Vec3 size, Color color) {
  constexpr int kPieces = 10;
  constexpr float kFooting = -1.5f;  // Deep enough for sloping ground.
  const auto place = s.At(site.position, site.yaw);
  // The site is the foot of the ramp, which rises along z and steepens as it goes. It starts 0.05
  // below the ground, so that wheels meet no lip. With a height of 1.9, the point halfway along is
  // at 1.9 * 0.33 - 0.05, about 0.58.
  const auto edge = [size](int piece, float across) {
    const float share = static_cast<float>(piece) / kPieces;
    return Vec3(across * size.x / 2, size.y * std::pow(share, 1.6f) - 0.05f, size.z * share);
  };
  const auto foot = [](Vec3 top) { return Vec3(top.x, kFooting, top.z); };
  const auto deck = [&edge](MeshBuilder& b, int piece, float left, float right) {
    b.Quad(edge(piece, left), edge(piece + 1, left), edge(piece + 1, right), edge(piece, right));
  };
  for (int piece = 0; piece < kPieces; ++piece) {
    // The driven deck is one strip over the full width; the drawn one is split into a middle and
    // two striped borders from the same curve, so both have the same shape.
    deck(s.surface, piece, -1, 1);
    deck(s.bulk.SetColor(color.Shaded(piece % 2 == 0 ? 1 : 0.9f)), piece, -0.84f, 0.84f);
    s.bulk.SetColor(piece % 2 == 0 ? kChalk : kCharcoal);
    deck(s.bulk, piece, -1, -0.84f);
    deck(s.bulk, piece, 0.84f, 1);
  }
  for (MeshBuilder* b : {&s.bulk, &s.surface}) {
    // Only the side at positive x is written out; mirroring supplies the other.
    b->Mirrored([&] {
      for (int piece = 0; piece < kPieces; ++piece) {
        // Panels of two shades, as the deck has, so that a tall side is not one flat face.
        b->SetColor(color.Shaded(piece % 2 == 0 ? 0.72f : 0.6f));
        const Vec3 near = edge(piece, 1);
        const Vec3 far = edge(piece + 1, 1);
        b->Quad(foot(near), near, far, foot(far));
      }
    });
    // Closes the high end, from the lip down to the footing.
    b->SetColor(color.Shaded(0.66f))
        .Quad(foot(edge(kPieces, 1)), edge(kPieces, 1), edge(kPieces, -1), foot(edge(kPieces, -1)));
  }
}

GameObject& AddBeacon(GameObject& parent, float radius, Color color, const std::string& icon) {
  constexpr int kSides = 20;
  constexpr float kHeight = 2;
  MeshBuilder b;
  for (std::uint32_t side = 0; side < kSides; ++side) {
    const Vec2 rim = Bearing(static_cast<float>(side) * 360 / kSides) * radius;
    const std::uint32_t low = b.SetColor(color.WithAlpha(0.45f)).AddVertex(Raised(rim), kUp);
    b.SetColor(color.WithAlpha(0)).AddVertex(Raised(rim, kHeight), kUp);
    // Vertices come in pairs, low then high, and the remainder joins the last pair to the first.
    // This counts from 0 and so holds only because the builder is new and has nothing else in it.
    const std::uint32_t next = (low + 2) % (2 * kSides);
    b.AddTriangle(low, low + 1, next);
    b.AddTriangle(low + 1, next + 1, next);
  }
  GameObject& beacon = parent.AddChild("Beacon");
  beacon.Add<MeshRenderer>(b.Build(), Resources::Load<Material>(kGlowMaterial));
  SpriteRenderer& sprite = beacon.AddChild("Icon", {0, kHeight + 1, 0}).Add<SpriteRenderer>();
  sprite.texture = TextPicture(icon, Font::kIcons, 128);
  sprite.color = color;
  // At 64 pixels to a unit, a picture 128 pixels high is 2 units tall.
  sprite.size = Vec2(sprite.texture->width, sprite.texture->height) / 64.0f;
  sprite.faceCamera = true;
  return beacon;
}

}  // namespace content::map
