#include "content/props/traffic_cars.h"

#include "content/cars/simple_cars.h"
#include "content/courses/driving_line.h"
#include "content/shapes/palette.h"
#include "content/world/layout.h"
#include "platform/outdoors/traffic.h"
#include "platform/physics/collider.h"
#include "platform/render/lens_flare.h"
#include "platform/render/mesh_renderer.h"
#include "world/game_play_manager.h"
#include "world/small/car_effects.h"

namespace content {
namespace {

constexpr int kCars = 12;
constexpr float kMass = 1100;
constexpr float kLaneOffset = 3;       // Metres right of the road's middle.
constexpr float kJunctionRadius = 11;  // Metres of each end that belong to the junction.
constexpr float kMostCut = 0.4f;       // Of a road's length, at either end.
constexpr float kStreetSpeed = 11;     // Metres a second.
constexpr float kHighwaySpeed = 17;

/// Takes `metres` off the start of `path`, measured along it, and leaves a point where it cut.
void CutStart(Path& path, float metres) {
  while (path.size() > 2 && glm::distance(path[0], path[1]) <= metres) {
    metres -= glm::distance(path[0], path[1]);
    path.erase(path.begin());
  }
  path[0] += Normalized(path[1] - path[0]) * metres;
}

Lane LaneAlong(Path middle, int from, int to, float speed) {
  // Along the road, not along its first piece: a bending road has short pieces, and its lanes
  // would otherwise run through the middle of the junction, where cars stand.
  const float cut = std::min(kJunctionRadius, PathLength(middle) * kMostCut);
  CutStart(middle, cut);
  std::ranges::reverse(middle);
  CutStart(middle, cut);
  std::ranges::reverse(middle);
  Lane lane{.from = from, .to = to, .speed = speed};
  for (std::size_t i = 0; i < middle.size(); ++i) {
    const Vec3 ahead = middle[std::min(i + 1, middle.size() - 1)] - middle[i == 0 ? 0 : i - 1];
    lane.points.push_back(middle[i] + Normalized(glm::cross(kUp, ahead)) * kLaneOffset);
  }
  return lane;
}

std::vector<Lane> Lanes() {
  std::vector<Lane> lanes;
  for (const layout::Road& road : layout::Roads().roads) {
    if (road.gated || road.surface != layout::Surface::kAsphalt ||
        road.region == layout::Region::kHills) {
      continue;
    }
    const float speed = road.region == layout::Region::kCity ? kStreetSpeed : kHighwaySpeed;
    lanes.push_back(LaneAlong(road.points, road.from, road.to, speed));
    lanes.push_back(
        LaneAlong({road.points.rbegin(), road.points.rend()}, road.to, road.from, speed));
  }
  return lanes;
}

/// The flares of its head and tail lamps, which are shown at night.
void AddLamps(GameObject& car, Vec3 size) {
  GameObject& lamps = car.AddChild("Lamps");
  const auto lamp = [&](float x, float end, Color color) -> GameObject& {
    GameObject& object =
        lamps.AddChild("Lamp", {x * size.x * 0.36f, 0.72f, end * (size.z / 2 + 0.05f)},
                       Euler(0, end > 0 ? 0 : 180, 0));
    LensFlare& flare = object.Add<LensFlare>();
    flare.color = color;
    flare.size = end > 0 ? 1.6f : 0.9f;
    flare.oneSided = true;
    return object;
  };
  // Each flare faces one way by itself, so only the tail lamps need to be told where the player is.
  lamp(-1, 1, palette::kLampLight);
  lamp(1, 1, palette::kLampLight);
  world::HeadLightAICtrl& tail = lamps.Add<world::HeadLightAICtrl>();
  tail.centerTrs = car.transform();
  tail.leftLight = lamp(-1, -1, palette::kScarlet);
  tail.rightLight = lamp(1, -1, palette::kScarlet);
  car.Add<world::LightCarAICtrl>().headLight = lamps;
}

TrafficCar& BuildCar(GameObject& holder, int index, const MaterialPtr& material) {
  const auto kind = static_cast<SimpleCar>(index % kSimpleCarCount);
  const Vec3 size = SimpleCarSize(kind);
  GameObject& object = holder.AddChild("TrafficCar");
  object.Add<MeshRenderer>(
      BuildSimpleCar(kind, palette::kCarColors[index % palette::kCarColors.size()]), material);
  object.Add<BoxCollider>(size, kUp * size.y / 2.0f);
  TrafficCar& car = object.Add<TrafficCar>();
  car.body = object.Add<Rigidbody>(kMass);
  car.body->SetCenterOfMass({0, 0.4f, 0});
  AddLamps(object, size);
  object.SetActive(false);
  return car;
}

}  // namespace

void BuildTraffic(world::GamePlayManager& gpm) {
  GameObject& holder = GameObject::Create("TrafficHolder");
  TrafficSystem& traffic = holder.Add<TrafficSystem>();
  traffic.lanes = Lanes();
  const MaterialPtr material = SimpleCarMaterial();
  for (int index = 0; index < kCars; ++index) {
    traffic.cars.push_back(BuildCar(holder, index, material));
  }
  gpm.trafficComponent = traffic;
  gpm.trafficHolder = holder;
}

}  // namespace content
