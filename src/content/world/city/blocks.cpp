// Lays out the blocks between the streets, district by district.
#include "content/world/city/buildings.h"
#include "content/world/city/city.h"
#include "content/world/kit/furniture.h"

namespace content::map {
namespace {

constexpr float kPavementWidth = 5.5f;
constexpr float kGarageDepth = 70;  // Of its yard and its building.
constexpr Vec2 kCarParkBlock{-180, 60};
constexpr Color kBlossom = Color::Hex(0xf08fb4);

struct District {
  void (*build)(Scenery&, Vec2 plot);
  float plot;  ///< Metres of street to a building, roughly.
  Color leaves;
};

// The order of the tests matters: towers claim the middle first, so the second test meets blocks
// between -kBlockSize and 0 only beyond the towers. What neither test takes becomes apartments.
District DistrictOf(Vec2 center) {
  if (center.x > -kBlockSize && center.x < 2 * kBlockSize && std::abs(center.y) < kBlockSize) {
    return {AddTower, 46, kLeaf};
  }
  if (center.x < -kBlockSize || (center.x < 0 && center.y > 0)) {
    return {AddTownHouse, 23, center.y > kBlockSize ? kBlossom : kGrass};
  }
  return {AddApartments, 31, kLeaf};
}

/// The block without the strip along its street that a yard takes.
Area LeaveYard(const Area& block, Vec3 yard, float depth) {
  // A yard outside the block changes nothing, so CityBlocks can pass each block through here for
  // every yard without checking first.
  if (!block.Contains(OnPlan(yard))) {
    return block;
  }
  // The centre moves by half of what the size loses, so the edge away from the yard stays where it
  // was. With a depth of 70 the centre shifts 35 and the block gets 70 shorter.
  const float away = yard.z > block.center.y ? -1 : 1;
  return {block.center + Vec2(0, away * depth / 2), block.size - Vec2(0, depth)};
}

// The same tapered slab goes into both builders, so that `surface` matches what `ground` shows.
// The paving laid on top is 1.4 smaller, which leaves a light kerb 0.7 wide around it, 0.25 of it
// sloping.
void AddPavement(Scenery& s, const Area& block) {
  for (MeshBuilder* b : {&s.ground, &s.surface}) {
    b->SetColor(kChalk.Shaded(0.9f))
        .Taper(block.Center(), block.size, block.size - 0.5f, kKerbHeight);
  }
  s.markings.SetColor(kPavement).Floor(block.Center(kKerbHeight), block.size - 1.4f);
}

void AddBuildings(Scenery& s, const Area& block) {
  const Area inner = block.Grown(-kPavementWidth);
  if (block.Contains(kCarParkBlock)) {
    // `place` looks unused but holds the scenery's origin at the middle of the block while the car
    // park is built around it.
    const auto place = s.At(inner.Center());
    AddCarPark(s, inner.size);
    return;
  }
  const District district = DistrictOf(block.center);
  // Rounding the count and then dividing makes the plots fill the block exactly: 100 m of tower
  // district gives 2 plots of 50 m. The minimum of 1 keeps a narrow block from dividing by zero.
  const Vec2 count = glm::max(glm::round(inner.size / district.plot), Vec2(1));
  const Vec2 plot = inner.size / count;
  for (float row = 0.5f; row < count.y; ++row) {
    for (float column = 0.5f; column < count.x; ++column) {
      // Rows and columns count in plot middles, 0.5, 1.5 and so on, so this picks the plots with
      // no side on a street. A block of 4 by 3 plots leaves 2 of them empty.
      const bool courtyard = row > 1 && column > 1 && row < count.y - 1 && column < count.x - 1;
      if (!courtyard) {
        const auto place = s.At(Raised(inner.Min() + Vec2(column, row) * plot));
        district.build(s, plot);
      }
    }
  }
}

// The lime block is 0.05 wider than the housing, so it shows on both sides along x instead of
// vanishing inside.
void AddTrafficLight(Scenery& s, Vec3 base) {
  s.detail.SetColor(kCharcoal).Block(base, {0.16f, 3.2f, 0.16f});
  s.detail.Box(base + Vec3(0, 3.6f, 0), {0.45f, 1.2f, 0.45f});
  s.lamps.SetColor(kLime).Block(base + Vec3(0, 3.15f, 0), {0.5f, 0.26f, 0.26f});
}

// Each pass turns the scenery to one side of the block, so the code below furnishes a single kerb
// in local coordinates. `block` may also be an area that CityBlocks leaves out, as BuildCity does
// with the park.
void FurnishPavement(Scenery& s, const Area& block) {
  for (int side = 0; side < 4; ++side) {
    const float yaw = static_cast<float>(side) * 90;
    // On the odd sides the block's depth is the length of the kerb, hence the swap.
    const Vec2 size = side % 2 == 0 ? block.size : Vec2(block.size.y, block.size.x);
    // The kerb now runs along x, with the street towards +z.
    const Vec3 kerb = block.Center(kKerbHeight) + Euler(0, yaw, 0) * Vec3(0, 0, size.y / 2);
    const auto place = s.At(kerb, yaw);
    // The avenue runs along z = 0 and its kerbs lie half its width from there, so a kerb whose
    // middle is within one full width counts as being on it.
    const bool avenue = std::abs(kerb.z) < kAvenueWidth;
    // A side of 120 m gives 3 steps, with x at -40, 0 and 40. The lamps then stand at -48, -8 and
    // 32.
    const float steps = std::round(size.x / 35);
    for (float step = 0.5f; step < steps; ++step) {
      const float x = (step / steps - 0.5f) * size.x;
      // Off the middle, which is where entrances are.
      AddStreetLamp(s, {x - 8, 0, -1.2f}, 0);
      // Palms take both places on the avenue. On other streets the place after x gets a tree for
      // certain and the one before it in 3 cases of 10.
      for (const float along : {x - 14, x + 9}) {
        if (avenue) {
          AddPalm(s, {along, 0, -2}, s.rng.Range(8, 10.5f));
        } else if (along > x || s.rng.Chance(0.3f)) {
          AddBroadleaf(s, s.detail, {along, 0, -2}, s.rng.Range(6, 8),
                       DistrictOf(block.center).leaves);
        }
      }
    }
    // One light at the +x end of each side puts one at all four corners.
    AddTrafficLight(s, {size.x / 2 - 1.5f, 0, -1.2f});
  }
}

/// A pavement with trees, between the outermost streets and the mountains.
void AddOutskirts(Scenery& s, Scenery& details) {
  // The outer edge of the outermost street, from which the strips start.
  constexpr float kKerb = kLastStreet * kBlockSize + kStreetWidth / 2;
  constexpr float kWidth = 16;
  constexpr float kMiddle = kKerb + kWidth / 2;
  // From the edge of the avenue to the outer kerb. Strips of this length on both sides of z = 0
  // leave the avenue open at either end of the city.
  constexpr float kLength = kKerb - kAvenueWidth / 2;
  std::vector<Area> strips{{{0, kMiddle}, {2 * (kKerb + kWidth), kWidth}}};
  for (const float x : {-kMiddle, kMiddle}) {
    for (const float side : {-1.0f, 1.0f}) {
      strips.push_back({{x, side * (kKerb - kLength / 2)}, {kWidth, kLength}});
    }
  }
  for (const Area& strip : strips) {
    AddPavement(s, strip);
    // Taking the width off both dimensions leaves a line along the middle of the strip, 8 m short
    // of its ends. A line of 180 m gives 10 gaps and 11 trees. It must be at least 9 m long, or
    // `trees` would round to 0 and divide by zero.
    const Vec2 reach = strip.size - kWidth;
    const float trees = std::round(glm::length(reach) / 18);
    for (float tree = 0; tree <= trees; ++tree) {
      const Vec2 point = strip.center + reach * (tree / trees - 0.5f);
      AddBroadleaf(details, details.detail, Raised(point), details.rng.Range(8, 12), kLeaf);
    }
  }
}

}  // namespace

std::vector<Area> CityBlocks() {
  // Only lines between rows can be the avenue. The sides along x always leave half an ordinary
  // street.
  const auto halfWidth = [](int line) { return (line == 0 ? kAvenueWidth : kStreetWidth) / 2; };
  std::vector<Area> blocks;
  for (int row = -kLastStreet; row < kLastStreet; ++row) {
    for (int column = -kLastStreet; column < kLastStreet; ++column) {
      const Vec2 corner = Vec2(column, row) * kBlockSize;
      const Vec2 min = corner + Vec2(kStreetWidth / 2, halfWidth(row));
      const Vec2 max = corner + kBlockSize - Vec2(kStreetWidth / 2, halfWidth(row + 1));
      Area block = LeaveYard({(min + max) / 2.0f, max - min}, kGarage.position, kGarageDepth);
      for (const Site& station : kGasStations) {
        block = LeaveYard(block, station.position, kForecourtSize.y);
      }
      // The park and the plaza are left out here since BuildCity makes them separately. The test
      // uses the centre after the yards have been cut away.
      if (!kPark.Contains(block.center) && !kDriftPlaza.Contains(block.center)) {
        blocks.push_back(block);
      }
    }
  }
  return blocks;
}

// Shapes gather in each scenery until Finish, so the outskirts and the kerbs around the park have
// to be added before it. The park needs its own call to FurnishPavement because it is not among
// the blocks.
void BuildCity(GameObject& skyline, GameObject& city, GameObject& details) {
  Scenery built(skyline, 8);
  Scenery furniture(details, 9);
  for (const Area& block : CityBlocks()) {
    AddPavement(built, block);
    AddBuildings(built, block);
    FurnishPavement(furniture, block);
  }
  AddOutskirts(built, furniture);
  FurnishPavement(furniture, kPark);
  built.Finish();
  furniture.Finish(kDetailDistance);

  Scenery open(city, 10);
  AddPark(open);
  AddPlaza(open);
  open.Finish();
}

}  // namespace content::map
