// The game's car: the vehicle controller tied to health, dents, nitro, lights and the ground.
#pragma once

#include "core/prelude.h"
#include "core/vehicle/vantor_wheel_collider.h"
#include "platform/vehicle/vehicle_controller.h"

namespace world {
class GamePlayManager;
class SmokeFXCtrl;
}  // namespace world

namespace core {

class Vantor_CarControllerV3 : public VehicleController {
 public:
  Ref<world::GamePlayManager> gpm;  ///< Receives the damage; empty outside the open world.
  Ref<world::SmokeFXCtrl> smoke;

  float defaultEngineTorque = 0;
  float driftEngineTorque = 0;
  float turboLevelMultiplier = 0;
  float blowTime = 0;  ///< Seconds since the last blow-off.
  bool nosSet = true;  ///< The nitro's start effects may fire again.
  float mileMultiplier = 1;

  Vec3 va;                 ///< The horizontal velocity of the last physics step.
  float lastVelocity = 0;  ///< Its size, in m/s.
  float acceleration = 0;  ///< How much that changed in the step.
  bool slowed = true;      ///< Crash detection is armed.
  float totalTireSlip = 0;

  float sandValue = 0;     ///< A quarter for each wheel on sand or a dirt road.
  float offroadValue = 0;  ///< A quarter for each wheel on terrain.
  bool onSand = false;
  bool onOffroad = false;
  Ref<GameObject> offroadDefaultParticleObject;
  Ref<ParticleSystem> defaultOffroadParticle;
  MaterialPtr defaultOffroadParticleMat;
  float currentLightStrenght = 0.7f;  ///< Scales the dust's colour.
  Ref<ParticleSystem> rimSparkleRL;
  Ref<ParticleSystem> rimSparkleRR;

  // How firmly the car rights itself in the air.
  float stability = 0.3f;
  float stabilitySpeed = 1500;

  /// By `WheelPlace`.
  Vantor_WheelCollider& Wheel(int place) const;
  /// `SetProperBehaviourSettings` on all four wheels, after `TheManager.driftMode` has changed.
  void SetWheelBehaviour() const;

  /// Saves the dents under this car's own id. Only the player's car, or the one shown in the
  /// garage, writes anything.
  void SaveDataMesh();
  /// Takes out the dents now, and saves that.
  void RePairCar();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationQuit() override { SaveDataMesh(); }

 protected:
  bool AcceptsInput() const override;
  bool DriftHandling() const override;
  bool OnDisplay() const override;
  void StepBoosters() override;
  void OnGearEngaged(int gear) override;
  void OnImpact(const Collision& collision) override;
  void OnOverturned() override;
  void Repair() override { RePairCar(); }

 private:
  void TuneForDrift();
  void DetectCrash();
  void FollowGround();
  void SteadyInAir();
  void AssistDrift();
  void LoadDents();
  void Turbo();
  void Nitro();
  /// Plays that one of the settings' blow clips, or, for a negative one, the clip it has.
  void BlowOff(int clip);
  int BlowOffClip() const;
};

}  // namespace core
