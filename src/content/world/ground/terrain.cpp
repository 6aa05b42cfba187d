/*
 * Samples the land's heights on a grid, makes the collider and the painted mesh from them, then
 * lays the sea beside the quay. The `paint` callback colours the mesh by place, height and slope
 * through DesertColor or GreenColor. The city is left to the paved lots: the land sinks beneath it
 * and gets no colour there. `paint` and AddSea draw from one random generator, so their order
 * decides the shades.
 */
#include "content/shapes/noise.h"
#include "content/vehicle/vehicle_resources.h"
#include "content/world/ground/ground.h"
#include "platform/outdoors/terrain_mesh.h"
#include "platform/render/mesh_renderer.h"

namespace content::map {
namespace {

enum Layer { kSandLayer, kGrassLayer, kRockLayer, kDirtLayer, kLayerCount };

/// Under the city the land drops away, so that the car's hull is never tested against it.
constexpr float kUnderCity = -6;
constexpr float kStratum = 7;  // Metres.

bool IsSandy(Vec2 point) {
  // The noise makes the border wander: a value of 0 puts it 25 metres before kGateX, a value of 1
  // puts it 5 metres past.
  return point.x > kGateX - 25 + 30 * Noise(point / 30.0f, 3);
}

/// The hills' sand pits.
bool IsBare(Vec2 point) {
  return point.x < -kGateX && Noise(point / 75.0f, 9) > 0.8f && Clearance(point) < 40;
}

Color DesertColor(Vec3 center, float steepness) {
  constexpr std::array kStrata{kMesa, kTerracotta, Color::Hex(0xb04e30), Color::Hex(0xe39a62)};
  if (steepness > 0.2f || center.y > 20) {
    // Bands of 7 metres that repeat after four: a height of 30 gives 30 / 7 = 4, which wraps to
    // the first colour. The absolute value keeps the index valid below zero.
    return kStrata[static_cast<std::size_t>(std::abs(center.y) / kStratum) % kStrata.size()];
  }
  const float drift = Noise(OnPlan(center) / 45.0f, 4);
  return Lerp(kSand, Color::Hex(0xdfa262), drift * 0.55f + center.y / 24);
}

Color GreenColor(Vec3 center, float steepness) {
  const Vec2 point = OnPlan(center);
  const float patch = Noise(point / 55.0f, 8);
  // The tests run in order of precedence: shores and pits are sand however steep, and high ground
  // is white before its slope is looked at.
  if (center.y < kSeaLevel + 1.5f || IsBare(point)) {
    return kSand.Shaded(0.92f);
  }
  if (center.y > 84 + patch * 20) {
    return kChalk;
  }
  // Steepness is 1 minus the normal's upward part: 0 is flat, and 0.2 is a slope of about 37
  // degrees.
  if (steepness > 0.2f + patch * 0.16f) {
    return Lerp(kRock, kDirt, patch * 0.45f);
  }
  return Lerp(Lerp(kLeaf, kGrass, patch * 2), Color::Hex(0xa5bd48), patch * 2 - 1.1f);
}

TerrainDataPtr SampleTerrain() {
  auto terrain = std::make_shared<TerrainData>();
  terrain->cellSize = kLandCell;
  // One sample more than there are cells, as both edges need one.
  terrain->columns = static_cast<int>(kLand.size.x / kLandCell) + 1;
  terrain->rows = static_cast<int>(kLand.size.y / kLandCell) + 1;
  terrain->layers.resize(kLayerCount);
  // A cell narrower than the city on either side in x, and moved a cell towards the sea. Samples
  // just inside the other three edges thus keep the land's height, and the drop starts under the
  // slab, where it leaves no gap.
  const Area hollow{kCityGround.center - Vec2(0, kLandCell),
                    kCityGround.size - Vec2(2 * kLandCell, 0)};
  for (int row = 0; row < terrain->rows; ++row) {
    for (int column = 0; column < terrain->columns; ++column) {
      const Vec2 point = kLand.Min() + Vec2(column, row) * kLandCell;
      terrain->heights.push_back(hollow.Contains(point) ? kUnderCity : OnLand(point).y);
      // Each sample belongs wholly to one layer; the weights of rock and dirt stay 0. Weights are
      // pushed in the same order as the heights, so one index serves both.
      const int cover = IsSandy(point) || IsBare(point) ? kSandLayer : kGrassLayer;
      for (int layer = 0; layer < kLayerCount; ++layer) {
        terrain->layers[layer].push_back(layer == cover ? 1 : 0);
      }
    }
  }
  return terrain;
}

void AddSea(Scenery& s) {
  constexpr float kWave = 26;  // Metres to a facet.
  const float quay = kCityGround.Min().y;
  // The height depends on the place alone, so facets that share a corner agree on it and the
  // surface has no cracks.
  const auto at = [](float x, float z) { return Vec3(x, kSeaLevel + Noise({x, z}, 2) * 0.9f, z); };
  for (float x = -32 * kWave; x < 32 * kWave; x += kWave) {
    // Starts 8 metres inside the quay, so that no gap shows at the wall.
    for (float z = quay + 8; z > quay - 460; z -= kWave) {
      const Color water = Lerp(kWater, kCobalt, (quay - z) / 700);
      s.ground.SetColor(water.Shaded(s.rng.Range(0.95f, 1.08f)));
      s.ground.Triangle(at(x, z - kWave), at(x, z), at(x + kWave, z));
      s.ground.SetColor(water.Shaded(s.rng.Range(0.95f, 1.08f)));
      s.ground.Triangle(at(x, z - kWave), at(x + kWave, z), at(x + kWave, z - kWave));
    }
  }
}

}  // namespace

void BuildLand(GameObject& parent) {
  const Vec3 origin = Raised(kLand.Min());
  const TerrainDataPtr terrain = SampleTerrain();
  Scenery s(parent.AddChild("Sea"), 1);
  // Faces come in the terrain's own coordinates, and the origin turns them into the map's, which
  // the colour rules expect.
  const auto paint = [&s, origin](Vec3 local, Vec3 normal) -> std::optional<Color> {
    const Vec3 center = origin + local;
    if (kCityGround.Contains(OnPlan(center))) {
      return std::nullopt;
    }
    const auto colorOf = IsSandy(OnPlan(center)) ? DesertColor : GreenColor;
    return colorOf(center, 1 - normal.y).Shaded(s.rng.Range(0.975f, 1.025f));
  };
  GameObject& land = parent.AddChild("Terrain", origin);
  land.Add<TerrainCollider>(terrain).material = Resources::Load<PhysicsMaterial>(kTerrainMaterial);
  const MeshPtr surface = BuildTerrainMesh(*terrain, paint);
  surface->keepArrays = false;  // The collider reads the heights.
  land.Add<MeshRenderer>(surface, Resources::Load<Material>(kPlainMaterial)).castShadows = false;
  AddSea(s);
  s.Finish();
}

}  // namespace content::map
