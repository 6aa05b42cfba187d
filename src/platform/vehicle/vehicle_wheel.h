// One wheel of a vehicle: its grip on the ground it is on, its model, its marks and its noise.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/skid_marks.h"
#include "platform/vehicle/vehicle_settings.h"

namespace platform {

class VehicleController;

/// Stands beside a `WheelCollider`. Its controller steps it, so it rests while that is disabled.
class VehicleWheel : public Component {
 public:
  Ref<Transform> wheelModel;  ///< Put at the hub, steered and spun.
  float camber = 0;           ///< Degrees by which the top leans inwards.
  float width = 0.25f;        ///< Metres.
  /// What it throws up, by `GroundSurface::smoke`; each is on an object of its own.
  std::vector<Ref<ParticleSystem>> particles;
  Ref<AudioSource> skidAudio;

  float orgForwardStiffness = 1;   ///< On ground that no table names.
  float orgSidewaysStiffness = 1;  ///< The same.
  float tractionHelpedSidewaysStiffness = 1;
  float startSlipValue = 0.25f;  ///< The tyre marks and squeals above it.
  float waitTime = 0;            ///< Seconds for which its particles are still needed.

  // From the last physics step; 0 in the air.
  float wheelSlipAmountForward = 0;
  float wheelSlipAmountSideways = 0;
  float totalSlip = 0;  ///< The sizes of the two together, smoothed.

  WheelCollider& wheelCollider();

  void Awake() override;
  void Update() override;
  /// Once a physics step, from the controller.
  virtual void Step();

 protected:
  /// Reads the ground and ends in `ApplySurface`.
  virtual void Frictions() = 0;
  virtual MaterialPtr SkidMaterial() const = 0;
  /// The skid sound's pitch at a volume.
  virtual float SkidPitch(float volume) const = 0;

  /// `drifting` loosens the tyre for a slide.
  void ApplySurface(const GroundSurface& surface, bool drifting);
  /// Throws that one of `particles`, or none for -1.
  void EmitParticles(int index);
  VehicleController& Controller() const;

 private:
  void AlignModel();
  void DrawSkidMark();
  void PlaySkidSound();

  Ref<WheelCollider> collider_;
  Ref<VehicleController> controller_;
  SkidMarks::Trail trail_;
  // The model's steer and camber in degrees, and the turn worked out from them.
  Vec3 leaning_;
  Quat lean_;
  bool leanKnown_ = false;
};

}  // namespace platform
