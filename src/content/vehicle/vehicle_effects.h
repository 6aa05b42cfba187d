// What a car throws up: tyre smoke, dust and sparks.
#pragma once

#include <vector>

#include "content/prelude.h"
#include "platform/render/particle_system.h"

namespace content {

/// The places in a wheel's list of particles.
enum TyreParticles { kTyreSmoke, kTyreDust };

/// Adds one child to `wheel` for each of those, at the point where the tyre meets the ground.
std::vector<Ref<ParticleSystem>> AddTyreParticles(GameObject& wheel, Vec3 contact);
ParticleSystem& AddContactSparks(GameObject& object);
/// The cloud behind a car on sand; the controller colours it.
void AddDustCloud(GameObject& object);

}  // namespace content
