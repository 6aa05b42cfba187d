/*
 * Sets up the particle systems of a car. Each starts with emission off and waits for other code to
 * turn it on. Smoke, dust and the sand cloud share one recipe for puffs; the cloud then overrides
 * some of it.
 */
#include "content/vehicle/vehicle_effects.h"

namespace content {
namespace {

/// Puffs that swell, rise and fade within the second for which a wheel keeps them shown.
ParticleSystem& AddPuffs(GameObject& object, Color color) {
  ParticleSystem& puffs = object.Add<ParticleSystem>();
  puffs.emissionEnabled = false;
  puffs.startColor = color;
  puffs.rateOverTime = 30;
  // Room for a steady stream: 30 a second for at most 0.95 seconds makes 28.5 alive at once.
  puffs.maxParticles = 32;
  puffs.lifetime = {0.55f, 0.95f};
  puffs.size = {0.55f, 0.85f};
  puffs.endSize = 3;
  puffs.speed = {0.3f, 1.1f};
  puffs.coneAngle = 180;
  puffs.gravity = -1.6f;
  puffs.drag = 1.5f;
  puffs.spin = 50;
  return puffs;
}

}  // namespace

std::vector<Ref<ParticleSystem>> AddTyreParticles(GameObject& wheel, Vec3 contact) {
  const Vec3 place = contact + kUp * 0.25f;
  // The order must match TyreParticles, by which a ground surface picks its entry.
  return {AddPuffs(wheel.AddChild("Smoke", place), Color::Hex(0xf4f5f8, 0.5f)),
          AddPuffs(wheel.AddChild("Dust", place), Color::Hex(0xc9a673, 0.5f))};
}

ParticleSystem& AddContactSparks(GameObject& object) {
  ParticleSystem& sparks = object.Add<ParticleSystem>();
  sparks.material = MakeMaterial(Shading::kAdditive);
  sparks.emissionEnabled = false;
  sparks.maxParticles = 60;
  sparks.startColor = Color::Hex(0xffd27a);
  sparks.endTint = {1, 0.35f, 0.1f, 0};
  sparks.lifetime = {0.25f, 0.6f};
  sparks.size = {0.05f, 0.1f};
  sparks.speed = {3, 9};
  sparks.coneAngle = 75;
  sparks.gravity = 12;
  sparks.stretch = 0.04f;
  return sparks;
}

void AddDustCloud(GameObject& object) {
  // Starts clear, so nothing shows until a colour is set.
  ParticleSystem& dust = AddPuffs(object, kClear);
  dust.radius = 1;
  dust.size = {0.8f, 1.3f};
  dust.lifetime = {0.6f, 1.1f};
  dust.endTint = {1.25f, 1.5f, 1.4f, 0};
}

}  // namespace content
