/*
 * Runs the car's life around its drivetrain and handling code. Each physics step measures the
 * motion, settles drift, gear and revs from it, applies forces and helpers, and steps the wheels
 * last; each frame handles sounds, overturning and repairs. Starting the engine and changing gear
 * are routines that wait and then finish the change, so whatever overrides one has to stop it
 * first. Collisions become noise, sparks and a check on the car's spin.
 */
#include "platform/vehicle/vehicle_controller.h"

#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float kStarterSeconds = 1;
constexpr float kOverturnedSeconds = 3;
constexpr float kDentRadius = 1.15f;  ///< Metres.
constexpr float kDeepestDent = 0.24f;
constexpr float kWakeLift = 1.3f;  ///< m/s.
constexpr float kWake = 0.7f;      ///< A share of the car's velocity.

void PlayAny(AudioSource& source, const std::vector<AudioClipPtr>& clips, float volume) {
  if (!clips.empty()) {
    source.PlayOneShot(Rng(Time::Frame()).Pick(clips), volume);
  }
}

}  // namespace

void VehicleController::StartEngine() {
  starter_.Stop();
  starter_ = StartRoutine(RunStarter());
}

// The engine counts as off while the starter turns, so `Throttle` gives 0 until the wait is over.
Routine VehicleController::RunStarter() {
  engineRunning = false;
  sounds.engineStart->Play();
  co_await WaitSeconds(kStarterSeconds);
  engineRunning = true;
  fuelInput = 1;
}

void VehicleController::KillEngine() {
  // Otherwise a starter still waiting would switch the engine back on.
  starter_.Stop();
  engineRunning = false;
  fuelInput = 0;
}

void VehicleController::ChangingGear(int gear) {
  shift_.Stop();
  shift_ = StartRoutine(Shift(gear));
}

Routine VehicleController::Shift(int gear) {
  changingGear = true;
  PlayAny(*sounds.effects, settings->gearShiftClips, 0.35f);
  co_await WaitSeconds(gearShiftingDelay);
  // Reverse is asked for as -1, which becomes gear 0 with `direction` -1; the sign is lost in the
  // clamp, so `direction` is taken from `gear`.
  currentGear = std::clamp(gear, 0, totalGears - 1);
  direction = gear < 0 ? -1 : 1;
  OnGearEngaged(gear);
  changingGear = false;
  // `ChooseGear` counts from here before it shifts between forward gears again.
  gearTime_ = 0;
}

// A list that is already filled is kept. Otherwise it takes every child mesh outside the wheel
// models, so that wheels do not dent.
void VehicleController::DamageInit() {
  if (!deformableMeshFilters.empty()) {
    return;
  }
  for (const Ref<MeshRenderer>& renderer : gameObject().GetAllInChildren<MeshRenderer>()) {
    const auto holdsIt = [&renderer](Ref<VehicleWheel> wheel) {
      return renderer->transform().IsWithin(*wheel->wheelModel);
    };
    if (renderer->mesh && std::ranges::none_of(wheels, holdsIt)) {
      deformableMeshFilters.push_back(renderer);
    }
  }
}

// Measured against the ground under the rear wheel, so a car at rest on a moving platform reads
// zero, while `speed` does not. `MeasureSlip` has to refresh `groundVelocity_` first.
float VehicleController::ForwardSpeed() const {
  return glm::dot(rigid->Velocity() - groundVelocity_, rigid->Rotation() * kForward);
}

int VehicleController::GroundedWheels() const {
  return static_cast<int>(std::ranges::count_if(
      wheels, [](Ref<VehicleWheel> wheel) { return wheel->wheelCollider().IsGrounded(); }));
}

bool VehicleController::Drives(const VehicleWheel& wheel) const {
  const bool front = &wheel == wheels[kFrontLeft].Get() || &wheel == wheels[kFrontRight].Get();
  // All-wheel drive equals neither value, so both axles pass.
  return wheelDrive != (front ? WheelDrive::kRWD : WheelDrive::kFWD);
}

void VehicleController::Launch(float kmh) {
  rigid->SetVelocity(rigid->Rotation() * kForward * (kmh / kKmhPerMps));
  rigid->SetAngularVelocity({});
  for (const Ref<VehicleWheel>& wheel : wheels) {
    wheel->wheelCollider().SetRollingSpeed(kmh / kKmhPerMps);
  }
  // A gear change still waiting would replace the gear chosen below.
  shift_.Stop();
  changingGear = false;
  speed = std::abs(kmh);
  slideTime_ = 0;
  slideAim_ = 0;
  // `HelpDrift` takes the rate of turn from the change in this course; an old value would look
  // like a sudden bend.
  course_ = YawOf(rigid->Velocity());
  direction = 1;
  currentGear = 0;
  // With `maxspeed` 200 and five gears, gear 0 tops out near 63 km/h and gear 1 near 106, so a
  // launch at 100 takes gear 1.
  while (currentGear < totalGears - 1 && kmh > GearTopSpeed(currentGear)) {
    ++currentGear;
  }
}

void VehicleController::DrawAlong(ParticleSystem& particles) const {
  particles.inheritedVelocity = Flat(rigid->Velocity()) * kWake + kUp * kWakeLift;
}

void VehicleController::Start() {
  DamageInit();
  deformation_.Record(deformableMeshFilters);
}

void VehicleController::Update() {
  if (!AcceptsInput()) {
    gasInput = 0;
    brakeInput = 0;
  }
  if (OnDisplay()) {
    for (int place = 0; place < kWheelCount; ++place) {
      WheelCollider& wheel = wheels[place]->wheelCollider();
      wheel.brakeTorque = brakeTorque;
      wheel.steerAngle = place < kRearLeft ? steerInput * steerAngle : 0;
    }
  } else {
    UpdateSounds();
  }
  WatchForOverturn();
  if (repairNow) {
    Repair();
  }
}

// The order matters: `MeasureSlip` supplies the slip angle and ground velocity that `DetectDrift`
// reads, and the slide blend from there weighs the drive, the steering and the helpers. The wheels
// step after their torques, angles and stiffness are set.
void VehicleController::FixedUpdate() {
  speed = glm::length(rigid->Velocity()) * kKmhPerMps;
  MeasureSlip();
  DetectDrift();
  ChooseGear();
  TurnEngine();
  StepBoosters();
  Drive();
  Brake();
  Steer();
  ResistRoll();
  HelpDrift();
  HelpSteering();
  HelpTraction();
  HelpInAir();
  for (const Ref<VehicleWheel>& wheel : wheels) {
    wheel->Step();
  }
  rigid->SetCenterOfMass(COM->LocalPosition());
}

void VehicleController::UpdateSounds() {
  const float revs = engineRPM / maxEngineRPM;
  const float load = changingGear ? 0 : Throttle();
  // Below idle the sound fades with the revs: at half of `minEngineRPM` it has half its volume.
  const float volume = maxEngineSoundVolume * Clamp01(engineRPM / minEngineRPM);
  sounds.BlendEngine(revs, load, Lerp(0.2f, maxEngineSoundPitch, revs), volume);
  sounds.wind->volume = 0.45f * InverseLerp(50, 280, speed);
}

void VehicleController::FollowTurboSound() {
  AudioSource& turbo = *sounds.turbo;
  const float share = Clamp01(turboBoost / 30);
  turbo.volume = Lerp(turbo.volume, share, 5 * Time::kFixedStep);
  turbo.pitch = Lerp(turbo.pitch, 0.8f + 0.6f * share, 5 * Time::kFixedStep);
}

void VehicleController::WatchForOverturn() {
  const auto lyingOver = [this] {
    const float roll = transform().EulerAngles().z;
    // A roll of 300 is 60 degrees to the other side, so this holds for a lean of more than 60
    // either way.
    return roll > 60 && roll < 300;
  };
  if (speed >= 5 || rigid->IsKinematic() || !settings->autoReset || !lyingOver()) {
    return;
  }
  resetTime += Time::Delta();
  if (resetTime > kOverturnedSeconds) {
    OnOverturned();
    resetTime = 0;
  }
}

void VehicleController::Repair() {
  deformation_.Repair();
  repairNow = false;
  repaired = true;
}

void VehicleController::Dent(const Collision& collision, Vec3 push) {
  // The meshes are drawn a little behind the body that made the contacts.
  const Quat toBody = glm::conjugate(rigid->Rotation());
  std::vector<ContactPoint> contacts = collision.contacts;
  for (ContactPoint& contact : contacts) {
    contact.point = transform().TransformPoint(toBody * (contact.point - rigid->Position()));
  }
  // `push` is given along the car's own axes, and `Deformation` wants it in the world's.
  deformation_.Dent(contacts, transform().TransformDirection(push), kDentRadius, kDeepestDent);
}

void VehicleController::ThrowSparks(const Collision& collision, int count) {
  const ContactPoint& contact = collision.contacts.front();
  // Tilted upwards, so that sparks off a wall also rise.
  contactSparks->transform().SetPose(contact.point, LookRotation(contact.normal + kUp * 0.6f));
  contactSparks->Emit(count);
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
  if (collision.contacts.empty() ||
      glm::length(collision.relativeVelocity) < minimumCollisionForce) {
    return;
  }
  // Only the speed into the surface counts here, so a fast scrape stays quiet: 9 m/s gives volume
  // 0.5 and 18 sparks, 1 m/s the least of both, 0.15 and 6.
  const float headOn =
      std::abs(glm::dot(collision.relativeVelocity, collision.contacts.front().normal));
  PlayAny(*sounds.effects, settings->crashClips, Clamp(headOn / 18, 0.15f, 1));
  ThrowSparks(collision, static_cast<int>(Clamp(headOn * 2, 6, 30)));
  OnImpact(collision);
  HelpAgainstWall(collision);
}

// A lasting scrape throws a few sparks on each call but plays no crash and reports no impact.
void VehicleController::OnCollisionStay(const Collision& collision) {
  if (glm::length(collision.relativeVelocity) > minimumCollisionForce) {
    ThrowSparks(collision, 2);
    HelpAgainstWall(collision);
  }
}

}  // namespace platform
