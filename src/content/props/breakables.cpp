// Street furniture that flies when it is hit, and the boxes that give and take points.
#include "content/props/props.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "content/sounds/clips.h"
#include "core/the_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/props/props.h"
#include "world/small/holders.h"
#include "world/small/object_helpers.h"
#include "world/triggers/trigger_data.h"

namespace content {
namespace {

using namespace palette;

// Outlasts the 1.1 s that AddBurst allows a shard at most, so the burst has ended before the
// wreck's time is up.
constexpr float kWreckSeconds = 2.5f;
constexpr float kBarrelMass = 15;

/// Throws its object ahead of the player's car. It has no collider, so it cannot hurt the car.
class Flung : public Component {
 public:
  // Reads the car's velocity once, so later steering does not bend the flight. It needs the
  // manager's car to exist and to have a Rigidbody.
  void Start() override {
    constexpr float kCarShare = 1.15f;
    const Vec3 car = TheManager.carObject->Get<Rigidbody>()->Velocity();
    // The share above 1 keeps the wreck ahead of the car that hit it. At a level 20 m/s it leaves
    // at 23 m/s forwards and 3 + 20 * 0.15 = 6 m/s upwards; the push away from the car comes on
    // top.
    velocity_ = car * kCarShare + kUp * (3 + glm::length(car) * 0.15f);
    velocity_ +=
        Normalized(Flat(transform().Position() - TheManager.carObject->transform().Position())) *
        3.0f;
  }

  // Moves the object by hand, since no rigid body does it. An upward speed of 6 m/s is spent after
  // 6 / 12 = 0.5 s, about 1.5 m up. Nothing here stops the fall at the ground.
  void Update() override {
    constexpr float kGravity = 12;
    constexpr Vec3 kSpin{420, 90, 160};  // Degrees a second.
    velocity_.y -= kGravity * Time::Delta();
    transform().SetPosition(transform().Position() + velocity_ * Time::Delta());
    transform().RotateLocal(kSpin * Time::Delta());
  }

 private:
  Vec3 velocity_;
};

// Each cone starts at the height and radius where the one below ends, for example 0.05 + 0.3 =
// 0.35 at radius 0.15. Change one and its neighbour must follow, or the outline gets a step.
void DrawCone(MeshBuilder& b) {
  b.SetColor(kInk).Block({}, {0.56f, 0.05f, 0.56f});
  b.SetColor(kOrange).Cone({0, 0.05f, 0}, 0.22f, 0.3f, 7, 0.15f);
  b.SetColor(kChalk).Cone({0, 0.35f, 0}, 0.15f, 0.18f, 7, 0.105f);
  b.SetColor(kOrange).Cone({0, 0.53f, 0}, 0.105f, 0.27f, 7, 0.04f);
}

void DrawHydrant(MeshBuilder& b) {
  // The pairs are radius, then height; the last radius of 0 closes the top.
  b.SetColor(kScarlet).Lathe(
      {}, {{0.22f, 0}, {0.16f, 0.1f}, {0.16f, 0.62f}, {0.21f, 0.68f}, {0, 0.9f}}, 7);
  b.SetColor(kSilver).Box({0, 0.5f, 0}, {0.52f, 0.13f, 0.13f});
}

void DrawBin(MeshBuilder& b) {
  b.SetColor(kEmerald).Taper({}, {0.5f, 0.5f}, {0.62f, 0.62f}, 0.95f);
  b.SetColor(kCharcoal).Block({0, 0.95f, 0}, {0.68f, 0.1f, 0.68f});
}

void DrawFence(MeshBuilder& b) {
  // The posts reach x = 1.47 and the rails 1.5, as wide as the 3 m trigger, so panels set 3 m
  // apart join without a gap.
  b.SetColor(kWood).Mirrored([&b] { b.Block({1.4f, 0, 0}, {0.14f, 1.15f, 0.14f}); });
  b.SetColor(kChalk).Box({0, 0.5f, 0}, {3, 0.18f, 0.06f}).Box({0, 0.92f, 0}, {3, 0.18f, 0.06f});
}

void DrawBarrel(MeshBuilder& b) {
  b.SetColor(kAzure).Cylinder({}, 0.36f, 1.05f, 9);
  // The band is 0.01 wider than the barrel; at an equal radius the two surfaces would flicker
  // through each other.
  b.SetColor(kChalk).Cylinder({0, 0.42f, 0}, 0.37f, 0.2f, 9);
}

/// With a bar on each side: a minus, or, crossed by a second, a plus.
void DrawBox(MeshBuilder& b, Color color, bool plus) {
  b.SetColor(color).Block({}, Vec3(1.2f));
  b.SetColor(kChalk);
  for (const float yaw : {0.0f, 90.0f}) {
    // The placement needs a name to last for the whole pass; a temporary would end with this
    // statement. The bars are 1.22 deep in a 1.2 box, so each pass shows on two opposite faces,
    // and the quarter turn covers the other two.
    const auto side = b.At({0, 0.6f, 0}, Euler(0, yaw, 0));
    b.Box({}, {0.74f, 0.2f, 1.22f});
    if (plus) {
      b.Box({}, {0.2f, 0.74f, 1.22f});
    }
  }
}

struct Breakable {
  const char* name;
  void (*draw)(MeshBuilder&);
  Vec3 size;
  Color shards;
  const char* tag = "destructibleProp";
  const char* wreck = nullptr;  ///< The path that the game asks for, when it names one.
};

// The model builders keep references to these rows, so the table must live as long as the program.
// The lambdas capture nothing, which lets them convert to plain function pointers.
const Breakable kBreakables[] = {
    {"Cone", DrawCone, {0.7f, 0.9f, 0.7f}, kOrange},
    {"Hydrant", DrawHydrant, {0.7f, 1, 0.7f}, Color::Hex(0xbfe6ff)},
    {"Bin", DrawBin, {0.8f, 1.1f, 0.8f}, kCream},
    {"Fence", DrawFence, {3, 1.2f, 0.5f}, kWood},
    {"PointBox", [](MeshBuilder& b) { DrawBox(b, kEmerald, true); }, Vec3(1.3f), kLime, "pointbox",
     "Misc/PointBoxRigidbody"},
    {"AntiBox", [](MeshBuilder& b) { DrawBox(b, kScarlet, false); }, Vec3(1.3f), kScarlet,
     "antibox", "Misc/AntiBoxRigidbody"},
};

/// Returns the mesh's path.
std::string RegisterMesh(const std::string& name, void (*draw)(MeshBuilder&)) {
  const std::string path = "Props/Meshes/" + name;
  Resources::AddAsset(path, [draw] {
    MeshBuilder builder;
    draw(builder);
    return builder.Build();
  });
  return path;
}

// Registers the whole prop and its wreck under separate paths, both showing one mesh. "Cone" gives
// "Props/Cone", "Props/Meshes/Cone" and "Props/Wrecks/Cone", while a row with its own wreck path
// keeps that instead.
void Register(const Breakable& kind) {
  const std::string name = kind.name;
  const std::string mesh = RegisterMesh(name, kind.draw);
  const std::string wreck = kind.wreck ? kind.wreck : "Props/Wrecks/" + name;
  // The row is captured by reference, but the two strings are locals and must be copied.
  Resources::AddModel("Props/" + name, [&kind, mesh, wreck](GameObject& root) {
    MakeTrigger(root, kind.tag, kind.size);
    root.Add<world::DestructibleProp>().objectToInstantiate = wreck;
    AddPropMesh(root, mesh);
    if (kind.draw == DrawFence) {  // Marks a panel of a row that may be drawn as one mesh.
      root.Add<world::FenceMeshMerge>();
    }
  });
  Resources::AddModel(wreck, [&kind, mesh](GameObject& root) {
    AddBurst(root, 18, kind.shards);
    // Only the child with the mesh is flung; the burst stays where the prop stood.
    AddPropMesh(root, mesh).Add<Flung>();
    if (!kind.wreck) {  // The game plays a box's own sound.
      AddSound(root, clips::kBoxImpact);
    }
    root.Add<world::TimedDestroyer>().time = kWreckSeconds;
  });
}

}  // namespace

void RegisterBreakables() {
  for (const Breakable& kind : kBreakables) {
    Register(kind);
  }
  Resources::AddModel("Props/Barrel",
                      [mesh = RegisterMesh("Barrel", DrawBarrel)](GameObject& root) {
                        root.tag = "prop";
                        root.Add<Rigidbody>(kBarrelMass).drag = 0.3f;
                        root.Add<MeshCollider>(Resources::Load<Mesh>(mesh), true);
                        root.Add<world::propcollision>();
                        AddPropMesh(root, mesh);
                      });
}

}  // namespace content
