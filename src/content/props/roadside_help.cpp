/*
 * Builds a tow truck and an attendant once and hands them to the game play manager, which gets
 * references to both and to a mount on the truck's bed. The truck is a single mesh with a collider
 * around the cab alone. Both objects are complete before they are hidden, as the last step.
 */
#include "content/props/roadside_help.h"

#include "content/people/person.h"
#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/render/lens_flare.h"
#include "platform/render/mesh_renderer.h"
#include "world/game_play_manager.h"

namespace content {
namespace {

using namespace palette;

constexpr float kBedHeight = 1.05f;
constexpr float kBedMiddle = -1.1f;  // Along z.
// Metres. Only the cab is solid: the bed stays open for the car that it carries.
constexpr Vec3 kCabSize{2.4f, 2.4f, 2.4f};
constexpr Vec3 kCabCentre{0, 1.4f, 2.95f};

MeshPtr TruckMesh() {
  MeshBuilder b;
  b.SetColor(kCharcoal).Box({0, 0.68f, 0}, {1.9f, 0.4f, 7.6f});
  // Lowered by half its thickness, so that the top surface lies exactly at kBedHeight, where the
  // mount is.
  b.SetColor(kSteel).Box({0, kBedHeight - 0.08f, kBedMiddle}, {2.5f, 0.16f, 5.6f});
  b.SetColor(kAmber).BevelBox({0, 1.2f, 2.95f}, {2.36f, 1.1f, 2.2f}, 0.12f);
  b.SetColor(kGlass).Taper({0, 1.75f, 2.8f}, {2.24f, 1.85f}, {2.06f, 1.5f}, 0.7f, {0, -0.14f});
  b.SetColor(kAmber).BevelBox({0, 2.5f, 2.66f}, {2.14f, 0.14f, 1.6f}, 0.05f);
  b.SetColor(kOrange).BevelBox({0, 2.64f, 2.7f}, {1.4f, 0.16f, 0.3f}, 0.05f);
  b.SetColor(kSilver).BevelBox({0, 0.62f, 4.08f}, {2.4f, 0.32f, 0.24f}, 0.06f);
  b.SetColor(kInk).Box({0, 1.15f, 4.05f}, {1.2f, 0.5f, 0.06f});
  b.Mirrored([&b] {
    b.SetColor(kLampLight).Box({0.88f, 1.1f, 4.05f}, {0.36f, 0.24f, 0.06f});
    b.SetColor(kScarlet).Box({1.0f, 0.78f, -3.88f}, {0.36f, 0.16f, 0.06f});
    b.SetColor(kAmber).Box({1.24f, kBedHeight, kBedMiddle}, {0.08f, 0.24f, 5.6f});
    for (const float z : {2.9f, -1.5f, -2.6f}) {
      // The axle's height equals the tyre's radius, so the wheels rest on the ground. The hubs
      // reach 0.02 further out than the tyres and stay visible.
      b.SetColor(kRubber).Rod({0.8f, 0.46f, z}, {1.2f, 0.46f, z}, 0.46f, 14);
      b.SetColor(kSilver).Rod({1.1f, 0.46f, z}, {1.22f, 0.46f, z}, 0.24f, 10);
    }
  });
  return b.Build();
}

}  // namespace

void BuildRoadsideHelp(world::GamePlayManager& gpm) {
  GameObject& truck = GameObject::Create("objCarRescue");
  truck.Add<MeshRenderer>(TruckMesh(), MakeMaterial(Shading::kLit));
  truck.Add<BoxCollider>(kCabSize, kCabCentre);
  LensFlare& beacon = truck.AddChild("Beacon", {0, 2.8f, 2.7f}).Add<LensFlare>();
  beacon.color = kAmber;
  beacon.size = 2;
  // A child of the truck, so it moves along with the bed.
  gpm.trsOnCarRescue = truck.AddChild("trsOnCarRescue", {0, kBedHeight, kBedMiddle}).transform();
  gpm.objCarRescue = truck;

  gpm.gasHuman = GameObject::Create("gasHuman");
  BuildPerson(*gpm.gasHuman, {.top = kScarlet, .trousers = kNavy, .cap = kScarlet});
  Hide(gpm.objCarRescue, gpm.gasHuman);
}

}  // namespace content
