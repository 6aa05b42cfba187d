/*
 * Each call puffs smoke once, but the trail grows only while the wheel collider on the same object
 * touches ground.
 */
#include "platform/vehicle/wheel_effects.h"

#include "platform/physics/wheel_collider.h"

namespace platform {

void WheelEffects::EmitTyreSmoke() {
  constexpr float kTrailWidth = 0.25f;  // Metres.
  smoke->Emit(1);
  if (const std::optional<WheelHit>& hit = Get<WheelCollider>()->GroundHit()) {
    SkidMarks::OfScene(skidMaterial).Extend(trail_, hit->point, hit->normal, kTrailWidth, 1);
  }
}

}  // namespace platform
