// The smoke, squeal and skid trail of one plain wheel collider, on the same object.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/skid_marks.h"

namespace platform {

class WheelEffects : public Component {
 public:
  Ref<ParticleSystem> smoke;
  Ref<AudioSource> skidSound;
  MaterialPtr skidMaterial;

  /// One puff, and one more stretch of the trail.
  void EmitTyreSmoke();
  void EndSkidTrail() { trail_.drawing = false; }

 private:
  SkidMarks::Trail trail_;
};

}  // namespace platform
