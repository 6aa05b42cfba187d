/*
 * Fences in the drivable land with high walls and lays two restart zones, one under the whole map
 * and one in the bay. BuildLimits walls the rim and the bay, then the ridge on both sides up to
 * the gap at the gate. Both zones share one list of places, the middles of the roads that are not
 * gated.
 */
#include "content/world/ground/ground.h"
#include "world/triggers/trigger_data.h"

namespace content::map {
namespace {

constexpr float kWallHeight = 2000;  // Higher than explosives throw a car.
constexpr float kWallThickness = 20;
constexpr float kRimX = 1330;
constexpr float kRimZ = 430;
constexpr float kBayZ = -620;
constexpr float kDepth = 300;

void AddWall(Scenery& s, Vec2 from, Vec2 to, float thickness = kWallThickness) {
  // Walls run along x or z: the thickness fills the side that would be zero, so the first one
  // comes out 2660 by 20. A slanting pair of points would make a solid box.
  const Vec2 size = glm::max(glm::abs(to - from), Vec2(thickness));
  s.Obstacle(Raised((from + to) / 2.0f, kRestartLevel), Raised(size, kWallHeight));
}

}  // namespace

void AddRestartZone(GameObject& parent, Vec3 center, Vec3 size,
                    const std::vector<Ref<Transform>>& places) {
  AddZone(parent, "restartZone", center, size).Add<world::RestartCarPositions>().restartPositions =
      places;
}

void BuildLimits(GameObject& parent) {
  GameObject& root = parent.AddChild("Limits");
  Scenery s(root, 3);
  AddWall(s, {-kRimX, kRimZ}, {kRimX, kRimZ});
  AddWall(s, {-kGateX, kBayZ}, {kGateX, kBayZ});
  for (const float side : {-1.0f, 1.0f}) {
    AddWall(s, {side * kRimX, -kRimZ}, {side * kRimX, kRimZ});
    AddWall(s, {side * kRimX, -kRimZ}, {side * kGateX, -kRimZ});
    // Along the ridge, as far as the gate's own walls.
    AddWall(s, {side * kGateX, kBayZ}, {side * kGateX, -kPassHalfWidth}, 4);
    AddWall(s, {side * kGateX, kRimZ}, {side * kGateX, kPassHalfWidth}, 4);
  }

  std::vector<Ref<Transform>> places;
  for (const Road& road : Roads().roads) {
    if (!road.gated) {
      const Site site = SiteAlong(road, LengthOf(road) / 2);
      places.push_back(s.Object("RestartPosition", site.position, site.yaw).transform());
    }
  }
  // The centre lies half the depth down, so the zone's top is at kRestartLevel, the height from
  // which the walls rise.
  AddRestartZone(root, {0, kRestartLevel - kDepth / 2, 0}, {6000, kDepth, 6000}, places);
  const float quay = kCityGround.Min().y;
  AddRestartZone(root, {0, kSeaLevel - 10, (quay + kBayZ) / 2}, {2 * kGateX, 20, quay - kBayZ},
                 places);
}

}  // namespace content::map
