// A four-wheeled car: engine, automatic gearbox, brakes, steering and the helpers that make it
// easy to drive. Whoever drives it writes the inputs; they keep their values until written again.
#pragma once

#include <array>

#include "platform/physics/collision.h"
#include "platform/vehicle/deformation.h"
#include "platform/vehicle/vehicle_sounds.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace platform {

/// The order of every list of a vehicle's wheels.
enum WheelPlace { kFrontLeft, kFrontRight, kRearLeft, kRearRight, kWheelCount };

enum class WheelDrive { kFWD, kRWD, kAWD };

class VehicleController : public Component {
 public:
  // Parts.
  Ref<Rigidbody> rigid;
  Ref<GameObject> chassis;  ///< The bodywork.
  Ref<Transform> COM;       ///< A child that marks the centre of mass.
  std::array<Ref<VehicleWheel>, kWheelCount> wheels;
  std::shared_ptr<VehicleSettings> settings;
  VehicleSounds sounds;
  Ref<ParticleSystem> contactSparks;

  // Inputs.
  bool canControl = true;
  float gasInput = 0;        ///< 0..1; in reverse it brakes.
  float brakeInput = 0;      ///< 0..1; held at a standstill it reverses.
  float handbrakeInput = 0;  ///< 0..1.
  float steerInput = 0;      ///< -1..1, right positive.
  float boostInput = 1;      ///< 1 is no nitro; the higher, the harder it pushes.
  float fuelInput = 1;       ///< 0..1; scales the engine's torque.

  // Engine and gearbox.
  WheelDrive wheelDrive = WheelDrive::kAWD;
  float engineTorque = 2000;  ///< N m at the wheels together, in the middle gears.
  float maxspeed = 180;       ///< km/h.
  float minEngineRPM = 900;
  float maxEngineRPM = 7000;
  int totalGears = 6;
  float gearShiftingDelay = 0.3f;  ///< Seconds; none when it is 0 or less.
  float brakeTorque = 6000;        ///< N m at the wheels together.
  float maxEngineSoundPitch = 2;
  float maxEngineSoundVolume = 1;
  bool useTurbo = false;
  bool useNOS = false;
  float NoS = 100;            ///< Tank units.
  float NoSConsumption = 15;  ///< Tank units a second.

  // Steering and helpers.
  float steerAngle = 38;                   ///< Degrees of lock at a standstill.
  float highspeedsteerAngle = 15;          ///< Degrees; the tyres' grip may narrow it further.
  float highspeedsteerAngleAtspeed = 120;  ///< km/h.
  float antiRollFrontHorizontal = 9000;    ///< N for each metre between the two springs.
  float antiRollRearHorizontal = 6000;
  bool ABS = true;
  bool TCS = true;
  bool ESP = true;
  bool steeringHelper = true;
  float steerHelperLinearVelStrength = 0.3f;  ///< 0..1: how hard the car follows its nose.
  bool tractionHelper = true;
  float tractionHelperStrength = 0.2f;  ///< 0..1: how much the front lets go when the rear does.
  float driftAngle = 34;                ///< Degrees of slide that full lock and full gas hold.

  // Damage.
  bool useDamage = true;
  float minimumCollisionForce = 5;  ///< m/s.
  float damageMultiplier = 1;
  std::vector<Ref<MeshRenderer>> deformableMeshFilters;
  bool repairNow = false;  ///< Takes the dents out in the next frame.
  bool repaired = true;

  // State.
  float speed = 0;    ///< km/h, never negative.
  int direction = 1;  ///< 1 forward, -1 reverse.
  int currentGear = 0;
  bool changingGear = false;
  bool engineRunning = true;
  float engineRPM = 0;
  float turboBoost = 0;  ///< 30 is a full boost.
  bool driftingNow = false;
  float resetTime = 0;  ///< Seconds for which it has lain on its side.

  /// Plays the starter; the engine runs a second later.
  void StartEngine();
  void KillEngine();
  /// Starts the change to a gear, counted from 0; -1 is reverse.
  void ChangingGear(int gear);
  /// Collects the meshes that can be dented, unless there are some already.
  void DamageInit();

  /// Metres a second over the ground, along the car's nose; negative when it rolls backwards.
  float ForwardSpeed() const;
  /// Degrees by which the nose points to the right of the way the car is going.
  float SlipAngle() const { return slipAngle_; }
  int GroundedWheels() const;
  bool Drives(const VehicleWheel& wheel) const;
  /// Sends it straight ahead at that many km/h, with its wheels and gear to match.
  void Launch(float kmh);
  /// Has the car's wake draw those particles after it, which keeps them in view at speed.
  void DrawAlong(ParticleSystem& particles) const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 protected:
  virtual bool AcceptsInput() const { return canControl; }
  /// Steering slides the car without the handbrake.
  virtual bool DriftHandling() const = 0;
  /// Shown and not driven: it stands on its brakes, silent, and only its steering moves.
  virtual bool OnDisplay() const = 0;
  /// Each physics step: sets `turboBoost` and `nitroBurning_`.
  virtual void StepBoosters() = 0;
  virtual void OnGearEngaged(int gear) = 0;
  /// A hit of at least `minimumCollisionForce`, after its sound and sparks.
  virtual void OnImpact(const Collision& collision) = 0;
  /// It has lain on its side or roof for three seconds.
  virtual void OnOverturned() = 0;
  /// Takes out the dents.
  virtual void Repair();

  /// `push` is in the car's own axes, in metres.
  void Dent(const Collision& collision, Vec3 push);
  void FollowTurboSound();

  Deformation deformation_;
  bool nitroBurning_ = false;

 private:
  Routine RunStarter();
  Routine Shift(int gear);
  void UpdateSounds();
  void WatchForOverturn();
  void ThrowSparks(const Collision& collision, int count);

  // drivetrain.cpp
  float Throttle() const;
  float Braking() const;
  float GearTopSpeed(int gear) const;
  void ChooseGear();
  void TurnEngine();
  void Drive();
  void Brake();

  // handling.cpp
  float CorneringGrip() const;
  float Wheelbase() const;
  float SteeringLock() const;
  void Steer();
  void ResistRoll();
  void MeasureSlip();
  void DetectDrift();
  void HelpDrift();
  void HelpSteering();
  void HelpTraction();
  void HelpInAir();
  void HelpAgainstWall(const Collision& collision);
  void BendCourse(float acceleration);

  TaskHandle starter_;
  TaskHandle shift_;
  float gearTime_ = 0;   ///< Seconds since the last change of gear.
  Vec3 groundVelocity_;  ///< Of the platform that it stands on, if any.
  float slipAngle_ = 0;
  float course_ = 0;      ///< The yaw of the velocity in the last step.
  float slideTime_ = 0;   ///< Seconds for which a handbrake slide is still taken as begun.
  float slideBlend_ = 0;  ///< 0 gripping, 1 sliding.
  float slideAim_ = 0;    ///< The slip angle that the drift helper is steering for.
};

}  // namespace platform
