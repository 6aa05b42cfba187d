// Smoke, dust, sparks and flames: short-lived pictures thrown along the object's forward axis.
#pragma once

#include <optional>

#include "platform/math/rng.h"
#include "platform/render/listed.h"
#include "platform/render/material.h"

namespace platform {

/// Each particle takes a value between the two.
struct Spread {
  float low = 0;
  float high = 0;
};

class ParticleSystem : public Listed<ParticleSystem> {
 public:
  /// How a particle began. Its place at any age follows from that, so frames only count time.
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    Color color;
    double birth = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
  };

  /// Additive for fire, lit for smoke that darkens at night, or unlit. None is lit and white.
  /// Without a texture a particle is a soft round puff.
  MaterialPtr material;

  bool playOnAwake = true;  ///< Starts afresh whenever it is shown.
  bool loop = true;
  float duration = 1;  ///< Seconds in one play or loop.
  bool emissionEnabled = true;
  float rateOverTime = 10;  ///< Particles a second; none when it is negative.
  int burst = 0;            ///< Particles at the start of each play or loop.
  int maxParticles = 100;
  bool worldSpace = true;  ///< Otherwise the particles move with the object.
  bool realTime = false;

  Spread lifetime{1, 1};    ///< Seconds.
  Spread speed{1, 1};       ///< Metres a second.
  Spread size{0.5f, 0.5f};  ///< Metres across.
  Color startColor = kWhite;
  float coneAngle = 20;  ///< Degrees away from the forward axis; 180 is every way.
  float radius = 0;      ///< Metres from the object within which they start.

  Vec3 inheritedVelocity;     ///< Metres a second added to each particle as it is thrown.
  Vec3 velocityOverLifetime;  ///< Metres a second added to every particle, in the object's axes.
  float gravity = 0;          ///< Metres a second squared, downwards; negative rises.
  float drag = 0;             ///< The share of its starting velocity lost a second.
  float spin = 0;             ///< Most degrees a second, either way.
  float endSize = 1;          ///< Times the starting size.
  Color endTint{1, 1, 1, 0};  ///< Times the starting colour.
  float stretch = 0;          ///< Seconds of its motion that a spark is drawn out along.

  void Play();
  /// Stops emitting; the living particles play out.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  /// Throws that many now, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return playing_; }

  const std::vector<Particle>& Particles() const { return particles_; }
  float AgeOf(const Particle& particle) const;
  /// Where a particle is in the world at an age in seconds.
  Vec3 PositionAt(const Particle& particle, float age) const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Spawn(Vec3 origin, float age);
  void EmitOver(float seconds);

  std::vector<Particle> particles_;
  Rng rng_{Id().index};
  double clock_ = 0;
  float playTime_ = 0;
  float owed_ = 0;                  ///< The fraction of a particle left over from the last frame.
  std::optional<Vec3> lastOrigin_;  ///< Where it emitted in the last frame, if it did.
  bool playing_ = false;
  bool burstDue_ = false;
};

}  // namespace platform
