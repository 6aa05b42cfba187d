/*
 * Adds the game's own driving rules to VehicleController: drift tuning, crash scoring, loose
 * ground, steadying in the air, and damage. FixedUpdate measures the change of speed and the
 * ground first, picks the engine torque, lets the base class simulate the step, and then adds the
 * drift push. The mode, materials and neighbouring objects come from TheManager, and several of
 * them are optional and tested before use. Awake must tune the car before Start records its
 * torque.
 */
#include "core/vehicle/vantor_car_controller.h"

#include "core/car/stock_car_properties.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"
#include "world/service/smoke_fx_ctrl.h"
#include "world/triggers/car_collision.h"

namespace core {
namespace {

constexpr float kSmokingHealth = 30;
constexpr float kDriftTorqueFactor = 1.3f;
constexpr float kDriftTorqueSpeed = 35;  ///< km/h below which a drift gets that torque.
// Changes of speed in one physics step, in m/s.
constexpr float kCrashDrop = -5;
constexpr float kCrashRearm = -4;
constexpr float kAirDownforceMass = 600;  ///< Kilograms.
constexpr Color kOffroadSkid{1, 0.5f, 0, 1};

}  // namespace

Vantor_WheelCollider& Vantor_CarControllerV3::Wheel(int place) const {
  return static_cast<Vantor_WheelCollider&>(*wheels.at(place));
}

void Vantor_CarControllerV3::SetWheelBehaviour() const {
  for (int place = 0; place < kWheelCount; ++place) {
    Wheel(place).SetProperBehaviourSettings();
  }
}

void Vantor_CarControllerV3::Awake() {
  rigid->drag = TheManager.defaultRigidDrag;
  if (TheManager.driftMode) {
    TuneForDrift();
  }
}

void Vantor_CarControllerV3::TuneForDrift() {
  highspeedsteerAngle = Clamp(highspeedsteerAngle, 40, 50);
  highspeedsteerAngleAtspeed = Clamp(highspeedsteerAngleAtspeed, 100, maxspeed);
  engineTorque = std::max(engineTorque, 2000.0f);
  antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, 2500.0f);
  antiRollRearHorizontal = std::max(antiRollRearHorizontal, 2500.0f);
  ABS = false;
  TCS = false;
  ESP = false;
  steeringHelper = false;
  tractionHelper = true;
  tractionHelperStrength = Clamp(tractionHelperStrength, 0.5f, 1);
  gearShiftingDelay = Clamp(gearShiftingDelay, 0, 0.15f);
}

void Vantor_CarControllerV3::Start() {
  // FixedUpdate rewrites engineTorque from these two values, so a later change of torque lasts
  // only if it goes into them. After drift tuning the base is at least 2000, which makes the drift
  // torque at least 2600.
  defaultEngineTorque = engineTorque;
  driftEngineTorque = engineTorque * kDriftTorqueFactor;
  if (smoke && TheManager.scp && TheManager.scp->hp < kSmokingHealth) {
    smoke->OpenParticle();
  }
  VehicleController::Start();
  // The mesh parts exist only once the base class has started; any earlier, this would load
  // nothing.
  LoadDents();
}

void Vantor_CarControllerV3::Update() {
  if (brakeInput > 0.5f && direction == 1) {
    rigid->AddRelativeForce({0, 0, -10 * speed});
  }
  blowTime += Time::Delta();
  VehicleController::Update();
}

void Vantor_CarControllerV3::FixedUpdate() {
  if (TheManager.menu) {
    return;
  }
  DetectCrash();
  const Vantor_WheelCollider& rearLeft = Wheel(kRearLeft);
  totalTireSlip = rearLeft.wheelSlipAmountSideways + rearLeft.wheelSlipAmountForward;
  FollowGround();
  if (TheManager.carCollision && !TheManager.carCollision->grounded) {
    SteadyInAir();
  }
  engineTorque = driftingNow && speed < kDriftTorqueSpeed ? driftEngineTorque : defaultEngineTorque;
  VehicleController::FixedUpdate();
  AssistDrift();
}

bool Vantor_CarControllerV3::AcceptsInput() const {
  return canControl && (!TheManager.scp || TheManager.scp->hp > 0);
}

bool Vantor_CarControllerV3::DriftHandling() const {
  return TheManager.driftMode;
}

bool Vantor_CarControllerV3::OnDisplay() const {
  return TheManager.menu;
}

void Vantor_CarControllerV3::DetectCrash() {
  va = Flat(rigid->Velocity());
  acceleration = glm::length(va) - lastVelocity;
  lastVelocity = glm::length(va);
  // Slowing from 20 to 12 m/s in one step gives -8 and reports a crash of 8. After that, slowed
  // stays false and further drops go unreported until a change above -4.
  if (slowed && acceleration < kCrashDrop) {
    slowed = false;
    if (TheManager.menuController) {
      TheManager.menuController->scoring.CrashedCar(-acceleration);
    }
  } else if (acceleration > kCrashRearm) {
    slowed = true;
  }
}

/// Drag, rumble, skid colour and dust, by what the wheels have counted.
void Vantor_CarControllerV3::FollowGround() {
  const bool loose = offroadValue > 0 || sandValue > 0;
  // The off-road ability must be above zero here. With offroadValue 2, ability 2 and a default of
  // 0.1, the drag becomes 0.3; sand alone adds none.
  rigid->drag = TheManager.defaultRigidDrag +
                (loose ? offroadValue / 5 / TheManager.currentOffroadAbility : 0);
  if (const Ref<AudioSource> rumble = TheManager.offroadAudioSource) {
    rumble->SetActive(loose);
    rumble->volume = Clamp01(speed / 50) * offroadValue;
  }
  if (TheManager.skidMat) {
    TheManager.skidMat->color = loose ? kOffroadSkid : kBlack;
  }
  if (defaultOffroadParticle) {
    const float light = currentLightStrenght;
    defaultOffroadParticle->emissionEnabled = sandValue > 0;
    defaultOffroadParticle->startColor = {light, 0.7f * light, 0.5f * light,
                                          Clamp01(light * sandValue)};
    defaultOffroadParticle->rateOverTime = std::min(speed * 0.5f, 30.0f);  // None when parked.
    DrawAlong(*defaultOffroadParticle);
  }
}

void Vantor_CarControllerV3::SteadyInAir() {
  const Vec3 spin = rigid->AngularVelocity();
  // Looks ahead to where the spin is carrying the roof, so the torque answers the turning as well
  // as the tilt. With stability 0.5 and stabilitySpeed 2, a spin of 1 rad/s leads by about 14
  // degrees.
  const float lead = glm::length(spin) * kRadToDeg * stability / stabilitySpeed;
  const Vec3 predictedUp = AngleAxis(lead, spin) * rigid->Rotation() * kUp;
  rigid->AddTorque(glm::cross(predictedUp, kUp) * stabilitySpeed);
  if (!TheManager.dontApplyDownforce) {
    // Acts along the car's own up axis, so the push leans with the car when it is tilted.
    rigid->AddRelativeForce(kUp * kAirDownforceMass * Physics::kGravity.y);
  }
}

void Vantor_CarControllerV3::AssistDrift() {
  if (TheManager.driftMode && Wheel(kRearLeft).wheelCollider().IsGrounded()) {
    rigid->AddRelativeTorque(kUp * steerInput * gasInput * 1.15f, ForceMode::kAcceleration);
    // The absolute value lets steering to either side push forward: full lock at speed 60 adds 2
    // m/s².
    rigid->AddRelativeForce(kForward * std::abs(steerInput) * speed / 30.0f,
                            ForceMode::kAcceleration);
  }
}

void Vantor_CarControllerV3::OnGearEngaged(int gear) {
  const bool reverse = gear < 0;
  // A forward gear engaged at speed 10 or more leaves the lights alone, so only pulling away or
  // reversing switches them.
  if (reverse || speed < 10) {
    TheManager.SetActiveLensFlares(reverse);
    TheManager.SetBrakeMaterial(reverse ? 1 : TheManager.brakeLightsOnDefaultEmmision);
  }
}

void Vantor_CarControllerV3::OnImpact(const Collision& collision) {
  const Vec3 normal = collision.contacts.front().normal;
  // A landing is no crash: only what comes from the side counts.
  const Vec3 blow =
      collision.relativeVelocity * (1 - std::abs(glm::dot(rigid->Rotation() * kUp, normal)));
  // For an upright car, level ground gives 0, and a wall hit squarely at 12 m/s gives 12.
  const float impact = std::abs(glm::dot(normal, blow));
  if (useDamage && impact >= minimumCollisionForce) {
    if (gpm) {
      gpm->AddDmage(impact);
      // Read after AddDmage, so the blow that crosses the limit starts the smoke itself.
      if (smoke && gpm->hp < kSmokingHealth) {
        smoke->OpenParticle();
      }
    }
    repaired = false;
    // The conjugate of a unit quaternion is its inverse, which turns the blow from world axes into
    // the car's.
    Dent(collision, glm::conjugate(rigid->Rotation()) * blow * damageMultiplier / 50.0f);
    Input::HapticPulse(1);
  }
  // Outside the damage test, so light knocks reach the camera too.
  if (TheManager.vantor_camera) {
    TheManager.vantor_camera->CollisionShake(impact);
  }
}

void Vantor_CarControllerV3::OnOverturned() {
  // Keeps only the heading, which drops roll and pitch, and lifts the car so that it has room to
  // turn upright.
  TheManager.MoveCar(transform().Position() + kUp * 3.0f, Euler(0, transform().EulerAngles().y, 0));
}

}  // namespace core
