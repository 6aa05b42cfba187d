// The springs and tyres of one body, over one part of a physics step.
#pragma once

#include "platform/physics/engine/natives.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"

namespace platform {

class PhysicsWorld;

/// The cosine (26 degrees) beyond which a face that a car meets is no road but the bevel of a kerb.
/// The steepest road is the lip of a kicker, 22 degrees.
inline constexpr float kSteepestRoad = 0.9f;

/// Each tyre is a soft constraint whose softness is its friction curve's at the present slip. So it
/// can never push harder than would stop the slip, and a parked car neither creeps nor shivers.
class WheelSolver {
 public:
  /// Before the parts of each step.
  static void BeginStep(BodyNative& body);

  WheelSolver(PhysicsWorld& world, BodyNative& body, float seconds);
  void Solve();

 private:
  /// One direction in which the ground pushes the body at one point.
  struct Row {
    Vec3 linear;
    Vec3 angular;
    Vec3 linearResponse;  ///< The change of velocity from a unit impulse.
    Vec3 angularResponse;
    float inverseMass = 0;
    float groundSpeed = 0;
    float softness = 0;  ///< Sliding speed for each unit of impulse.
    float limit = 0;     ///< The largest impulse.
    float impulse = 0;
  };
  struct Contact {
    WheelCollider* wheel = nullptr;
    Row stop;  ///< The hard end of the travel.
    Row forward;
    Row sideways;
    float lowestSpeed = 0;  ///< Along the normal; below it the stop holds.
    float freeSpin = 0;     ///< What the motor alone would make of the wheel.
    float spin = 0;
    float springImpulse = 0;
  };

  /// Where a wheel's ray for the ground starts and how far it reaches, with what it bears.
  struct Probe {
    Vec3 origin;
    float length = 0;
    float weight = 0;  ///< Newtons that the wheel carries when the body stands level.
    float droop = 0;   ///< Metres it may hang below its rest.
  };

  Row MakeRow(Vec3 direction, Vec3 point, Vec3 groundVelocity) const;
  float Speed(const Row& row) const;
  void SetImpulse(Row& row, float impulse);
  float LoadShare(const WheelCollider& wheel) const;
  Probe Aim(const WheelCollider& wheel) const;
  bool Touch(WheelCollider& wheel, const Probe& probe, const std::optional<RaycastHit>& hit,
             Contact& contact);
  void SoftenTyre(Contact& contact) const;
  void Relax(Contact& contact);
  float BrakeImpulse(const WheelCollider& wheel) const;
  void Finish(const Contact& contact) const;

  PhysicsWorld& world_;
  BodyNative& body_;
  float seconds_;
  Pose pose_;
  Vec3 center_;
  Vec3 velocity_;
  Vec3 spin_;
};

}  // namespace platform
