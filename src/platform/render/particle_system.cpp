/*
 * Throws particles and works out where they are from how each began, so a living particle is never
 * written to again. `LateUpdate` moves the clock on, drops the expired, then emits through
 * `EmitOver` and `Spawn`; `PositionAt` needs only the birth values and an age. `Spawn` and
 * `PositionAt` both read `worldSpace`, so changing it while particles live makes them jump.
 */
#include "platform/render/particle_system.h"

#include "platform/scene/time.h"

namespace platform {
namespace {

/// An even pick among the directions within `degrees` of +z.
Vec3 WithinCone(Rng& rng, float degrees) {
  // Equal steps of z cut equal areas from a sphere, so an even z spreads the directions evenly;
  // 180 degrees takes in the whole sphere.
  const float z = rng.Range(std::cos(degrees * kDegToRad), 1);
  const float around = rng.Range(0, 2 * kPi);
  const float out = std::sqrt(std::max(0.0f, 1 - z * z));
  return {out * std::cos(around), out * std::sin(around), z};
}

}  // namespace

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  if (playOnAwake) {
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  // A running loop is left alone, while a single play starts again with its burst.
  if (playing_ && loop) {
    return;
  }
  playing_ = true;
  burstDue_ = true;
  playTime_ = 0;
  lastOrigin_.reset();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    Spawn(worldSpace ? transform().Position() : Vec3(), 0);
  }
}

void ParticleSystem::LateUpdate() {
  // At rest the clock stands still. A single play with emission off still runs on, so that its
  // duration can end it.
  if (!(playing_ && (emissionEnabled || !loop)) && particles_.empty()) {
    lastOrigin_.reset();
    return;
  }
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  clock_ += seconds;
  // Done before emitting, so that the expired make room under `maxParticles`.
  std::erase_if(particles_, [this](const Particle& p) { return AgeOf(p) >= p.lifetime; });
  if (playing_ && emissionEnabled) {
    EmitOver(seconds);
  } else {
    // Forgotten, so that no trail starts from the old place when emission resumes.
    lastOrigin_.reset();
  }
  playTime_ += seconds;
  if (playing_ && playTime_ >= duration) {
    playTime_ = 0;
    playing_ = loop;
    burstDue_ = loop;
  }
}

void ParticleSystem::EmitOver(float seconds) {
  if (std::exchange(burstDue_, false)) {
    Emit(burst);
  }
  const Vec3 origin = worldSpace ? transform().Position() : Vec3();
  const float due = std::max(rateOverTime, 0.0f) * seconds;
  // Spread along the frame's path, so that a fast emitter leaves a trail and not clumps.
  for (owed_ += due; owed_ >= 1; owed_ -= 1) {
    // With 0.25 owed and 3 due, the shares back are 0.75, 0.42 and 0.08, and 0.25 stays owed.
    const float back = due > 0 ? Clamp01((owed_ - 1) / due) : 0;
    Spawn(Lerp(origin, lastOrigin_.value_or(origin), back), back * seconds);
  }
  lastOrigin_ = origin;
}

void ParticleSystem::Spawn(Vec3 origin, float age) {
  if (std::ssize(particles_) >= maxParticles) {
    return;
  }
  const auto pick = [this](Spread spread) { return rng_.Range(spread.low, spread.high); };
  const Quat axes = worldSpace ? transform().Rotation() : Quat();
  Particle& particle = particles_.emplace_back();
  particle.origin = WithinCone(rng_, 180);
  particle.origin = origin + particle.origin * rng_.Range(0, radius);
  particle.velocity = axes * WithinCone(rng_, coneAngle);
  particle.velocity = particle.velocity * pick(speed) + inheritedVelocity;
  particle.color = startColor;
  particle.birth = clock_ - age;
  particle.lifetime = pick(lifetime);
  particle.size = pick(size);
  particle.angle = rng_.Range(0, 360);
  particle.spin = rng_.Range(-spin, spin);
}

float ParticleSystem::AgeOf(const Particle& particle) const {
  return static_cast<float>(clock_ - particle.birth);
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
  // The integral of a speed that fades as exp(-drag x age): at drag 2 it nears 0.5, so 4 metres a
  // second carry a particle 2 metres at most. Without drag the division would be 0 / 0.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  const Vec3 thrown = particle.origin + particle.velocity * coasted;
  // Takes the object's axes as they are now, so turning the object shifts living particles too.
  const Vec3 carried = transform().TransformDirection(velocityOverLifetime) * age;
  const Vec3 fallen = kUp * (-0.5f * gravity * age * age);
  return (worldSpace ? thrown : transform().TransformPoint(thrown)) + carried + fallen;
}

}  // namespace platform
