// Explosives and speed boosters.
#include "content/props/props.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "content/sounds/clips.h"
#include "platform/render/lens_flare.h"
#include "world/props/props.h"
#include "world/small/object_helpers.h"

namespace content {
namespace {

using namespace palette;

constexpr char kTntMesh[] = "Props/Meshes/Tnt";
constexpr char kBoosterMesh[] = "Props/Meshes/Booster";
// The trigger takes the whole size, the visible pad only its width and length.
constexpr Vec3 kBoosterSize{7, 2.5f, 14};
constexpr float kBigTntScale = 1.7f;

MeshPtr TntMesh() {
  MeshBuilder b;
  // The sticks stand at least 0.8 apart, which is just twice the band's radius of 0.4, so the
  // bands touch without overlapping. Each band stands 0.01 out from its stick.
  for (const Vec3 place : {Vec3(-0.4f, 0, -0.24f), Vec3(0.4f, 0, -0.24f), Vec3(0, 0, 0.46f)}) {
    b.SetColor(kScarlet).Cylinder(place, 0.39f, 1.25f, 8);
    b.SetColor(kSunflower).Cylinder(place + Vec3(0, 0.48f, 0), 0.4f, 0.3f, 8);
  }
  b.SetColor(kInk).Rod({0, 1.2f, 0}, {0.15f, 1.65f, 0}, 0.035f, 4);
  return b.Build();
}

MeshPtr BoosterMesh() {
  MeshBuilder b;
  b.SetColor(kNavy).Block({}, {kBoosterSize.x, 0.06f, kBoosterSize.z});
  b.SetColor(Color::Hex(0x45dcff));
  // A chevron is 3.8 long and they are 4 apart, which leaves gaps of 0.2. The last ends at 2 + 3.8
  // = 5.8, inside the pad's half length of 7. At a height of 0.1 they clear the pad's top at 0.06.
  for (const float z : {-6.0f, -2.0f, 2.0f}) {
    const auto chevron = b.At({0, 0.1f, z});
    b.Mirrored([&b] { b.Quad({0, 0, 2}, {0, 0, 3.8f}, {2.8f, 0, 1.8f}, {2.8f, 0, 0}); });
  }
  return b.Build();
}

// The root keeps its scale of 1 and only the mesh child grows, so the trigger has to be multiplied
// separately: 1.7 * 1.7 = 2.89 m for the big one.
void BuildTnt(GameObject& root, const char* tag, float scale) {
  MakeTrigger(root, tag, Vec3(1.7f) * scale);
  AddPropMesh(root, kTntMesh).transform().SetLocalScale(scale);
}

void BuildExplosion(GameObject& root) {
  // Fire and smoke are separate children, each starting from AddBurst's settings for shards and
  // overriding them. Their negative gravity makes them rise where shards fall.
  ParticleSystem& fire = AddBurst(root, 26, kAmber);
  fire.material = MakeMaterial(Shading::kAdditive);
  fire.size = {2.5f, 4.5f};
  fire.lifetime = {0.4f, 0.8f};
  fire.speed = {4, 12};
  fire.gravity = -2;
  fire.endTint = {1, 0.2f, 0, 0};
  ParticleSystem& smoke = AddBurst(root, 14, kCharcoal.WithAlpha(0.7f));
  smoke.size = {2, 3};
  smoke.endSize = 2.2f;
  smoke.lifetime = {1.4f, 2.4f};
  smoke.drag = 1.5f;
  smoke.gravity = -1.5f;

  GameObject& flash = root.AddChild("Flash", kUp);
  LensFlare& glare = flash.Add<LensFlare>();
  glare.color = kAmber;
  glare.size = 20;
  flash.Add<world::bomsphere>();
  AddSound(root, clips::kExplosion);
  // Longer than the longest smoke lifetime of 2.4 s; raise both together, or the smoke is cut off.
  root.Add<world::TimedDestroyerMultiple>().time = 3;
}

}  // namespace

void RegisterHazards() {
  Resources::AddAsset(kTntMesh, TntMesh);
  Resources::AddAsset(kBoosterMesh, BoosterMesh);
  Resources::AddModel("Props/Tnt", [](GameObject& root) { BuildTnt(root, "tnt", 1); });
  Resources::AddModel("Props/BigTnt",
                      [](GameObject& root) { BuildTnt(root, "bigTnt", kBigTntScale); });
  Resources::AddModel("Misc/TntEffect", BuildExplosion);
  Resources::AddModel("Props/Booster", [](GameObject& root) {
    MakeTrigger(root, "speedBoost", kBoosterSize);
    AddPropMesh(root, kBoosterMesh, Shading::kUnlit);
  });
  // Carries just the behaviour and the sound; the pad on the road is the separate "Props/Booster".
  Resources::AddModel("Misc/SpeedBooster", [](GameObject& root) {
    root.Add<world::SpeedBooster>();
    AddSound(root, clips::kSpeedBoost);
  });
  Resources::AddModel("Misc/GravitySound",
                      [](GameObject& root) { AddSound(root, clips::kGravityLoop, true); });
}

}  // namespace content
