// The game's wheel: drift friction, sand and off-road counting, smoke rules and the brake caliper.
#pragma once

#include "core/prelude.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace core {

class Vantor_CarControllerV3;

class Vantor_WheelCollider : public VehicleWheel {
 public:
  Ref<GameObject> caliper;  ///< Its origin is the hub.
  bool caliperLeft = false;
  bool uc = false;  ///< The caliper follows the wheel.
  bool ap = true;   ///< The particle objects may be switched off.

  WheelFrictionCurve startForwardFrictionCurve;
  WheelFrictionCurve startSidewaysFrictionCurve;
  float startForceAppPointDistance = 0;
  float defaultOrgForwardStiffnes = 1;
  bool sandSet = false;     ///< This wheel is counted in the car's `sandValue`.
  bool offroadSet = false;  ///< And in its `offroadValue`.

  /// Drift or normal friction, by `TheManager.driftMode`.
  void SetProperBehaviourSettings();

  void Awake() override;
  void Update() override;
  void Step() override;

 protected:
  void Frictions() override;
  MaterialPtr SkidMaterial() const override;
  float SkidPitch(float volume) const override;

 private:
  Vantor_CarControllerV3& Car() const;
  void Smoke(const GroundSurface& surface);
};

}  // namespace core
