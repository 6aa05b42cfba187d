// The hills: woods, boulders, cabins and the jumps beside the trails.
#include "content/shapes/noise.h"
#include "content/world/country/country.h"
#include "content/world/ground/ground.h"
#include "content/world/kit/furniture.h"

namespace content::map {
namespace {

constexpr float kClearVerge = 4;  // Metres beside a road on which nothing solid stands.
constexpr float kSteepest = 0.9f;
constexpr Vec3 kKicker{5, 1.9f, 12};
constexpr float kKickerOffset = 10.5f;  // From the trail's middle: it leaves the trail clear.
// Metres from the camera. Beyond, a tree is three quarters fog at the medium level, and its
// drawing would cost as much as a near one.
constexpr float kTreeDistance = 290;

bool NearJump(const std::vector<Jump>& jumps, Vec3 point) {
  return std::ranges::any_of(jumps, [point](const Jump& jump) {
    const Vec3 local = glm::conjugate(jump.site.GetPose().rotation) * (point - jump.site.position);
    return std::abs(local.x) < 10 && local.z > -30 && local.z < 75;
  });
}

void AddCabin(Scenery& s, const Site& site) {
  const auto place = s.At(site.position, site.yaw);
  s.SolidBlock({0, -2, 0}, {11, 6, 8}, kBrick);
  s.bulk.SetColor(kSlate).Taper({0, 4, 0}, {12.4f, 9.6f}, {12.4f, 0}, 3.4f);
  s.bulk.SetColor(kRock).Block({3.4f, 4, 1.4f}, {1, 4, 1});
  s.bulk.SetColor(kChalk).Block({0, 0, 0}, {1.5f, 2.6f, 8.15f});
  for (const float x : {-3.3f, 3.3f}) {
    s.lamps.SetColor(kLampLight).Block({x, 1.4f, 0}, {1.7f, 1.4f, 8.15f});
  }
}

void AddWindTurbine(Scenery& s, Vec2 point) {
  constexpr Vec3 kHub{0, 42, -1.6f};
  const auto place = s.At(OnLand(point), -90);
  s.bulk.SetColor(kChalk).Cone({0, -3, 0}, 1.5f, 45, 8, 0.7f).Box({0, 42, 0.6f}, {2, 2, 5});
  s.Obstacle({}, {2.4f, 40, 2.4f});
  const float turn = s.rng.Range(0, 120);
  for (const float blade : {0.0f, 120.0f, 240.0f}) {
    const auto spin = s.bulk.At(kHub, Euler(0, 0, turn + blade));
    s.bulk.Taper({}, {2, 0.4f}, {0.4f, 0.2f}, 20);
  }
}

/// Posts along both sides of a trail, which show where it goes over a crest or at night.
void MarkTrail(Scenery& s, const Road& road) {
  const float length = LengthOf(road);
  for (float metres = 30; metres < length - 25; metres += 22) {
    const Site site = SiteAlong(road, metres);
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 beside = site.GetPose().rotation * kRight * side * (road.width / 2 + 0.9f);
      const Vec3 foot = OnLand(OnPlan(site.position + beside));
      s.detail.SetColor(kChalk).Lathe(foot, {{0.1f, 0}, {0.1f, 0.9f}}, 3);
      s.lamps.SetColor(kOrange).Lathe(foot, {{0.12f, 0.9f}, {0.12f, 1.2f}}, 3);
    }
  }
}

bool IsTrail(const Road& road) {
  return road.region == Region::kHills && road.surface == Surface::kDirt;
}

}  // namespace

void Scatter(Rng& rng, const Area& area, float spacing, const std::function<void(Vec3)>& visit) {
  constexpr float kTile = 80;
  const int perTile = RoundToInt(kTile * kTile / (spacing * spacing));
  for (float z = area.Min().y; z < area.Max().y; z += kTile) {
    for (float x = area.Min().x; x < area.Max().x; x += kTile) {
      for (int i = 0; i < perTile; ++i) {
        const Vec2 point{x + rng.Range(0, kTile), z + rng.Range(0, kTile)};
        const Vec3 ground = OnLand(point);
        const Vec2 slope{OnLand(point + Vec2(1, 0)).y - ground.y,
                         OnLand(point + Vec2(0, 1)).y - ground.y};
        if (Clearance(point) > kClearVerge && glm::length(slope) < kSteepest) {
          visit(ground);
        }
      }
    }
  }
}

std::vector<Jump> HillJumps() {
  std::vector<Jump> jumps;
  for (const Road& road : Roads().roads) {
    if (!IsTrail(road)) {
      continue;
    }
    // Where the trail is straightest, so that the car comes down beside it.
    Site best;
    float side = 1;  // The outside of the bend.
    float leastBend = 360;
    for (float metres = 50; metres < LengthOf(road) - 80; metres += 10) {
      const Site site = SiteAlong(road, metres);
      const float bend = std::abs(DeltaAngle(site.yaw, SiteAlong(road, metres + 50).yaw)) +
                         std::abs(DeltaAngle(site.yaw, SiteAlong(road, metres - 25).yaw));
      if (bend < leastBend) {
        leastBend = bend;
        best = site;
        side = DeltaAngle(site.yaw, SiteAlong(road, metres + kKicker.z).yaw) > 0 ? -1 : 1;
      }
    }
    const Vec3 beside = best.position + best.GetPose().rotation * kRight * side * kKickerOffset;
    jumps.push_back({{OnLand(OnPlan(beside)), best.yaw}, kKicker});
  }
  return jumps;
}

void BuildHills(GameObject& root) {
  constexpr std::array kLeaves{kLeaf, kGrass, kGrass, kAmber, kTerracotta};
  Scenery s(root, 12);
  // Apart, so that the far side of the woods, deep in the fog, can be left out.
  Scenery trees(root, 0);
  const std::vector<Jump> jumps = HillJumps();
  trees.rng = s.rng;
  Scatter(trees.rng, {{-900, 0}, {960, 960}}, 16, [&](Vec3 point) {
    const float woods = Noise(OnPlan(point) / 110.0f, 14);
    if (NearJump(jumps, point) || !trees.rng.Chance(0.25f + woods)) {
      return;
    }
    if (trees.rng.Chance(0.12f)) {
      AddBoulder(trees, point, trees.rng.Range(1.2f, 3), kRock);
    } else if (woods < 0.4f && trees.rng.Chance(0.6f)) {
      AddBroadleaf(trees, trees.bulk, point, trees.rng.Range(7, 12), trees.rng.Pick(kLeaves));
    } else {
      AddPine(trees, point, trees.rng.Range(9, 18));
    }
  });
  s.rng = trees.rng;
  trees.Finish(kTreeDistance);
  for (const Jump& jump : jumps) {
    AddRamp(s, jump.site, jump.size, kWood.Shaded(1.15f));
  }
  for (const Road& road : Roads().roads) {
    if (IsTrail(road)) {
      MarkTrail(s, road);
      const Site site = SiteAlong(road, 42);
      const Vec2 plot = OnPlan(site.position - site.GetPose().rotation * kRight * 20.0f);
      if (Clearance(plot) > 11) {
        AddCabin(s, {OnLand(plot), site.yaw + 90});
      }
    }
  }
  for (const Vec2 point : {Vec2(-880, 170), Vec2(-1090, 160), Vec2(-1060, -160), Vec2(-690, 140)}) {
    AddWindTurbine(s, point);
  }
  AddSignboard(s, {{-575, 0, -17}, -90}, "FOREST TRAILS", kEmerald);
  s.Finish();
}

}  // namespace content::map
