// The park and the drift plaza.
#include "content/shapes/outlines.h"
#include "content/world/city/city.h"
#include "content/world/kit/furniture.h"

namespace content::map {
namespace {

constexpr float kFountainRadius = 9;
constexpr float kWalkRadius = 24;
constexpr float kWalkWidth = 8;

// Both points of the outline have height 0, so turning it gives a flat ring.
void PaintRing(MeshBuilder& b, Vec3 center, float inner, float outer) {
  b.Lathe(center, {{outer, 0}, {inner, 0}}, 32);
}

void AddFountain(Scenery& s) {
  s.bulk.SetColor(kChalk).Lathe(
      {}, {{kFountainRadius, 0}, {kFountainRadius, 1}, {kFountainRadius - 0.8f, 1}, {8, 0.5f}}, 12);
  s.bulk.Lathe({}, {{1.6f, 0}, {0.7f, 3}, {4, 4}, {0.5f, 4}, {0.4f, 6}, {2, 6.6f}, {0, 6.6f}}, 8);
  // The water lies below the rim at 1 and is wider than the basin is at that height, so its edge
  // ends inside the stone and leaves no gap.
  s.lamps.SetColor(kAzure).Disc({0, 0.7f, 0}, kFountainRadius - 0.5f, 12);
  s.lamps.SetColor(Lerp(kAzure, kWhite, 0.6f)).Lathe({}, {{0.2f, 6.6f}, {0.8f, 9}, {0, 9.8f}}, 6);
  // One plain cylinder stands for the whole basin, and is higher than the rim.
  s.surface.Cylinder({}, kFountainRadius, 1.6f);
}

}  // namespace

void AddPark(Scenery& s) {
  constexpr std::array kLeaves{kLeaf, kGrass, kLeaf, kAmber, Color::Hex(0xf08fb4)};
  const auto place = s.At(kPark.Center());
  for (MeshBuilder* b : {&s.ground, &s.surface}) {
    b->SetColor(kGrass).Taper({}, kPark.size, kPark.size - 0.5f, kKerbHeight);
  }
  // The paths are painted on top of the raised lawn, not at the height of the street.
  const Vec3 lawn{0, kKerbHeight, 0};
  s.markings.SetColor(kCream.Shaded(0.9f)).Disc(lawn, kWalkRadius, 24);
  s.markings.Floor(lawn, {kPark.size.x - 1, kWalkWidth})
      .Floor(lawn, {kWalkWidth, kPark.size.y - 1});
  AddFountain(s);
  const Vec2 reach = kPark.size / 2.0f - 10.0f;
  for (float x = -reach.x; x <= reach.x; x += 17) {
    for (float z = -reach.y; z <= reach.y; z += 17) {
      // The shift is smaller than half the spacing of 17, so neighbours stay at least 7 m apart
      // along x and 9 m along z. The grid ends 10 m inside the park, so no trunk gets nearer than
      // 5 m to its edge.
      const Vec2 point = Vec2(x, z) + Vec2(s.rng.Range(-5, 5), s.rng.Range(-4, 4));
      // Tests the shifted point, so that no tree lands on the round place or the two walks. The
      // margin is wider than the paths themselves, which reach 4 m from their middle lines.
      if (glm::length(point) > kWalkRadius + 4 && std::abs(point.x) > kWalkWidth &&
          std::abs(point.y) > kWalkWidth && s.rng.Chance(0.8f)) {
        AddBroadleaf(s, s.bulk, Raised(point), s.rng.Range(8, 14), s.rng.Pick(kLeaves));
      }
    }
  }
  // The four diagonals put the lamps between the walks, at the edge of the round place.
  for (float yaw = 45; yaw < 360; yaw += 90) {
    AddStreetLamp(s, Euler(0, yaw, 0) * Vec3(0, 0, -kWalkRadius), yaw);
  }
}

void AddPlaza(Scenery& s) {
  const auto place = s.At(kDriftPlaza.Center());
  const Vec2 half = kDriftPlaza.size / 2.0f;
  // `side` serves two purposes: it picks the circle along x, and the long edge along z that gets
  // its stripes, lamps, palms and sign.
  for (const float side : {-1.0f, 1.0f}) {
    // Two circles to drive a figure of eight around.
    const Vec3 center{side * 42, 0, 0};
    // The centres are 84 apart and the widest ring reaches 37.5, so 9 m stay free between the
    // circles for crossing from one to the other.
    PaintRing(s.markings.SetColor(side < 0 ? kOrange : kTeal), center, 6, 10);
    PaintRing(s.markings.SetColor(kChalk), center, 22, 22.5f);
    PaintRing(s.markings.SetColor(kSlate.Shaded(1.15f)), center, 23, 36);
    PaintRing(s.markings.SetColor(side < 0 ? kOrange : kTeal), center, 36.5f, 37.5f);
    AddLightPool(s.glow, center + Vec3(0, 0.05f, 0), 46, kWarmLight.WithAlpha(0.18f));
    // Stripes 4 m long need a quarter of the plaza's length as their count, which is half of
    // `half.x`. They start at the -x corner, and the 2 brings each one to its middle.
    for (int stripe = 0; stripe < static_cast<int>(half.x / 2); ++stripe) {
      s.markings.SetColor(stripe % 2 == 0 ? kScarlet : kChalk);
      s.markings.Floor({static_cast<float>(stripe) * 4 + 2 - half.x, 0, side * half.y}, {4, 1.4f});
    }
    for (const float x : {-100.0f, -50.0f, 50.0f, 100.0f}) {
      // The lamps stand 5 m outside the edge and turn with `side`, so that both rows reach over
      // the plaza.
      AddStreetLamp(s, {x, 0, side * (half.y + 5)}, side < 0 ? 0 : 180);
      AddPalm(s, {x * 0.85f, 0, side * (half.y + 5)}, 10);
    }
    AddSignboard(s, {{side * 20, 0, side * (half.y + 5)}, side < 0 ? 0.0f : 180.0f}, "DRIFT PLAZA",
                 kViolet);
  }
}

}  // namespace content::map
