/*
 * Supplies the pieces that prop models are assembled from, and registers the props themselves.
 * RegisterProps names two shared materials, then runs the three families' registrations. Their
 * builders call back into the helpers here, which look meshes and materials up by path, so those
 * must be registered before a model is built.
 */
#include "content/props/props.h"

#include "content/sounds/clips.h"
#include "core/keys.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

constexpr char kLitMaterial[] = "Props/Materials/Lit";
constexpr char kUnlitMaterial[] = "Props/Materials/Unlit";

}  // namespace

void RegisterProps() {
  Resources::AddAsset(kLitMaterial, [] { return MakeMaterial(Shading::kLit); });
  Resources::AddAsset(kUnlitMaterial, [] { return MakeMaterial(Shading::kUnlit); });
  RegisterPickups();
  RegisterBreakables();
  RegisterHazards();
}

GameObject& AddPropMesh(GameObject& parent, const std::string& meshPath, Shading shading) {
  GameObject& look = parent.AddChild("Look");
  // Any shading other than kLit gets the unlit material.
  MeshRenderer& renderer = look.Add<MeshRenderer>(
      Resources::Load<Mesh>(meshPath),
      Resources::Load<Material>(shading == Shading::kLit ? kLitMaterial : kUnlitMaterial));
  renderer.maxDistance = kPropDrawDistance;
  renderer.castShadows = false;
  return look;
}

void MakeTrigger(GameObject& object, const char* tag, Vec3 size) {
  object.tag = tag;
  // Raised by half its height to stand on the origin: a size of 2.5 puts the centre at 1.25.
  object.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).isTrigger = true;
}

ParticleSystem& AddBurst(GameObject& parent, int count, Color color) {
  ParticleSystem& burst =
      parent.AddChild("Burst", {0, 0.5f, 0}, Euler(-90, 0, 0)).Add<ParticleSystem>();
  burst.loop = false;
  burst.rateOverTime = 0;
  burst.burst = count;
  burst.startColor = color;
  burst.lifetime = {0.5f, 1.1f};
  burst.speed = {3, 8};
  burst.size = {0.12f, 0.3f};
  burst.coneAngle = 65;
  burst.gravity = 10;
  return burst;
}

void AddSound(GameObject& object, std::string_view clipPath, bool loop) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = Clip(clipPath);
  // Read once, when the object is built; a source that exists already does not follow a later
  // change here.
  source.volume = Clamp01(Prefs::GetFloat(keys::kSoundFxVolume));
  source.loop = loop;
  source.playOnAwake = true;
}

}  // namespace content
