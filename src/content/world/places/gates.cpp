// The passes between the regions.
#include "world/guide/gates.h"

#include "content/props/props.h"
#include "content/world/kit/furniture.h"
#include "content/world/places/places.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "world/triggers/trigger_data.h"

namespace content::map {
namespace {

using world::ActiveMap;

constexpr float kArmLength = 10;
/// Long enough for the arms to rise before a car at top speed reaches them.
constexpr float kApproach = 126;

struct Gate {
  Site site;  ///< Facing away from the city.
  const char* beyond;
  Color color;
};

constexpr Gate kGates[] = {
    {{{-kGateX, 0, 0}, -90}, "PINE HILLS", kEmerald},
    {{{kGateX, 0, 0}, 90}, "RED DESERT", kOrange},
};

Transform& AddArm(GameObject& gate, float side) {
  MeshBuilder b;
  for (int band = 0; band < static_cast<int>(kArmLength); ++band) {
    b.SetColor(band % 2 == 0 ? kScarlet : kChalk);
    b.Box({0, 0, static_cast<float>(band) + 0.5f}, {0.36f, 0.2f, 1});
  }
  // The hinge lies on its side, so that a turn about the arm's own y lifts it.
  const Vec3 inwards{-side, 0, 0};
  GameObject& hinge = gate.AddChild("Hinge", {side * kArmLength, 0.9f, 0},
                                    LookRotation(inwards, glm::cross(inwards, kUp)));
  GameObject& arm = hinge.AddChild("Arm");
  arm.Add<MeshRenderer>(b.Build(), Resources::Load<Material>(kPlainMaterial));
  arm.Add<BoxCollider>(Vec3(0.5f, 0.4f, kArmLength), Vec3(0, 0, kArmLength / 2));
  return arm.transform();
}

void AddGate(GameObject& parent, const Gate& gate) {
  Scenery s(parent.AddChild("Gate"), 6);
  const auto place = s.At(gate.site.position, gate.site.yaw);
  GameObject& trigger = s.Object("Barrier");
  MakeTrigger(trigger, "Barrier", {6 * kPassHalfWidth, 12, kApproach});
  world::BarrierCtrl& barrier = trigger.Add<world::BarrierCtrl>();
  barrier.objBarrier = trigger;
  for (const float side : {-1.0f, 1.0f}) {
    barrier.trsBar.push_back(AddArm(trigger, side));
    s.SolidBlock({side * (kPassHalfWidth + 1), -0.5f, 0}, {3.4f, 16, 4.4f}, kCream);
    s.bulk.SetColor(gate.color).Taper({side * (kPassHalfWidth + 1), 15.5f, 0}, {4.6f, 5.6f}, {}, 2);
    s.bulk.SetColor(kPavement).Block({side * 32, -0.5f, 0}, {38, 5, 4});
    s.lamps.SetColor(gate.color).Box({side * 32, 4.6f, 0}, {38, 0.5f, 4.3f});
    AddStreetLamp(s, {side * 11, 0, side * 22}, side * -90);
  }
  s.lamps.SetColor(gate.color).Box({0, 13, 0}, {2 * kPassHalfWidth, 3.8f, 1.2f});
  s.Lettering({0, 13, -0.8f}, gate.beyond, 3, kWhite);
  const auto back = s.At({}, 180);
  s.Lettering({0, 13, -0.8f}, "KERB CITY", 3, kWhite);
  s.Finish();
}

void AddSwitch(GameObject& parent, const Area& area, ActiveMap region, bool switchesOn) {
  auto& zone = AddZone(parent, "interactiveTrigger", area.Center(), Raised(area.size, 4000))
                   .Add<world::InteractiveTrigger>();
  zone.activeMap = region;
  zone.isActive = switchesOn;
}

}  // namespace

void BuildGates(GameObject& parent) {
  for (const Gate& gate : kGates) {
    AddGate(parent, gate);
  }
  // A region appears well before its gate and goes a little farther out. The inner switch brings
  // it back when a challenge has hidden it while the car stood within the outer one.
  constexpr std::array kMaps{ActiveMap::city, ActiveMap::urban, ActiveMap::desert};
  for (std::size_t i = 0; i < kMaps.size(); ++i) {
    AddSwitch(parent, kRegions[i].Grown(40), kMaps[i], true);
    AddSwitch(parent, kRegions[i].Grown(200), kMaps[i], true);
    AddSwitch(parent, kRegions[i].Grown(230), kMaps[i], false);
  }
}

void BuildGateLocks(GameObject& root) {
  Scenery s(root, 7);
  for (const Gate& gate : kGates) {
    const auto place = s.At(gate.site.position, gate.site.yaw);
    for (int block = -3; block <= 3; ++block) {
      s.bulk.SetColor(block % 2 == 0 ? kScarlet : kChalk);
      s.bulk.Taper({static_cast<float>(block) * 3, 0, 0}, {2.9f, 3}, {2.9f, 1.6f}, 1.8f);
    }
    s.Obstacle({}, {2 * kPassHalfWidth, 40, 3});
  }
  s.Finish();
}

}  // namespace content::map
