/*
 * Turns what each wheel stands on into friction, skid sound, smoke and a share of the car's ground
 * totals. `Awake` keeps the collider's own curves, and `SetProperBehaviourSettings` swaps between
 * those and the drift ones whenever it is called. `Step` picks the forward stiffness, which
 * `Frictions` uses for the default ground before it hands the chosen surface to `Smoke`. `Update`
 * places the caliper and switches the particle objects off once smoking has ended.
 */
#include "core/vehicle/vantor_wheel_collider.h"

#include "core/car/car_keepers.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/physics/terrain_collider.h"
#include "world/menu_controller.h"

namespace core {
namespace {

constexpr WheelFrictionCurve kDriftForward{0.25f, 1, 0.8f, 0.5f};
constexpr WheelFrictionCurve kDriftSideways{0.4f, 1, 0.5f, 0.75f};
// Four counted wheels add up to 1. A quarter is exact in binary, so adding and subtracting it
// leaves no rounding error behind.
constexpr float kWheelShare = 0.25f;
// The band of speeds, in km/h, in which the forward stiffness is full.
constexpr float kGripBandLow = 16;
constexpr float kGripBandHigh = 34;

bool IsSandLayer(int layer) {
  return layer == 0 || layer == 3;
}

/// The first layer that covers more than half of the terrain under the wheel, or -1.
int MainLayer(const WheelHit& hit, int layerCount) {
  // A collider that is no terrain gives null here, which ends the loop before its first pass and
  // returns -1.
  const auto* terrain = ComponentAs<const TerrainCollider>(hit.collider.Get());
  for (int layer = 0; terrain && layer < layerCount; ++layer) {
    // With weights of 0.4, 0.35 and 0.25 no layer passes, and the caller keeps the default ground.
    if (terrain->LayerWeightAt(layer, hit.point) > 0.5f) {
      return layer;
    }
  }
  return -1;
}

/// Counts a wheel once in `value` for as long as it is `on`.
void Count(bool on, bool& counted, float& value, bool& everOn) {
  // Only a change counts: a wheel that rolls onto sand adds 0.25 once, adds nothing while it
  // stays, and takes 0.25 back when it leaves. `everOn` is raised here but not lowered.
  if (std::exchange(counted, on) != on) {
    value += on ? kWheelShare : -kWheelShare;
    everOn = everOn || on;
  }
}

}  // namespace

Vantor_CarControllerV3& Vantor_WheelCollider::Car() const {
  return static_cast<Vantor_CarControllerV3&>(Controller());
}

void Vantor_WheelCollider::Awake() {
  VehicleWheel::Awake();
  const WheelCollider& collider = wheelCollider();
  // Kept because `Step` overwrites `orgForwardStiffness`.
  defaultOrgForwardStiffnes = orgForwardStiffness;
  // The collider's values must be read before `SetProperBehaviourSettings` runs, or drift values
  // would be stored as the normal ones.
  startForceAppPointDistance = collider.forceAppPointDistance;
  startForwardFrictionCurve = collider.forwardFriction;
  startSidewaysFrictionCurve = collider.sidewaysFriction;
  SetProperBehaviourSettings();
}

void Vantor_WheelCollider::SetProperBehaviourSettings() {
  const bool drift = TheManager.driftMode;
  WheelCollider& collider = wheelCollider();
  collider.forwardFriction = drift ? kDriftForward : startForwardFrictionCurve;
  collider.sidewaysFriction = drift ? kDriftSideways : startSidewaysFrictionCurve;
  // Drift clamps the current distance, so 0 becomes 0.1 while 0.5 stays; a repeated call changes
  // nothing more.
  collider.forceAppPointDistance =
      drift ? Clamp(collider.forceAppPointDistance, 0.1f, 1) : startForceAppPointDistance;
}

void Vantor_WheelCollider::Update() {
  VehicleWheel::Update();
  if (uc && caliper) {
    const Quat axes = transform().Rotation();
    caliper->transform().SetPose(wheelModel->Position(),
                                 axes * Euler(1, wheelCollider().steerAngle, axes.z));
  }
  // Smoking sets `waitTime` back to 1, so brief gaps in the smoke don't switch the objects off.
  // Clearing `ap` makes this run once after each spell of smoke instead of every frame.
  if (ap && waitTime <= 0) {
    ap = false;
    for (const Ref<ParticleSystem>& system : particles) {
      system->SetActive(false);
    }
  }
}

void Vantor_WheelCollider::Step() {
  const bool inBand = Car().speed > kGripBandLow && Car().speed < kGripBandHigh;
  // Set before the base step, and for both cases, so that leaving the band restores the default.
  // At 20 km/h it is 1; at exactly 16 or 34 it is the default.
  orgForwardStiffness = inBand ? 1 : defaultOrgForwardStiffnes;
  VehicleWheel::Step();
}

void Vantor_WheelCollider::Frictions() {
  Vantor_CarControllerV3& car = Car();
  const VehicleSettings& settings = *car.settings;
  const Ref<world::MenuController> menu = TheManager.menuController;
  const std::optional<WheelHit>& hit = wheelCollider().GroundHit();
  // A wheel in the air has no material, so `sand` and `offroad` stay false and the counts below
  // take it out of the car's totals.
  const PhysicsMaterialPtr material = hit && hit->collider ? hit->collider->material : nullptr;

  GroundSurface surface = settings.defaultGround;
  // The wheel's own stiffness applies to the default ground only: a match below replaces the whole
  // surface, stiffness included.
  surface.forwardStiffness = orgForwardStiffness;
  surface.sidewaysStiffness = orgSidewaysStiffness;
  bool sand = material && menu && material == menu->dirtRoadMaterial;
  bool offroad = false;
  if (const auto entry = std::ranges::find(settings.grounds, material, &GroundSurface::material);
      entry != settings.grounds.end()) {
    surface = *entry;
  } else if (material && material == settings.terrainMaterial) {
    // Terrain counts as off-road whichever layer covers it, even when no layer has a majority.
    offroad = true;
    if (const int layer = MainLayer(*hit, static_cast<int>(settings.terrainLayers.size()));
        layer >= 0) {
      surface = settings.terrainLayers[layer];
      sand = IsSandLayer(layer);
    }
  }
  // Called with false as well, since that is what gives a wheel's quarter back.
  Count(sand, sandSet, car.sandValue, car.onSand);
  Count(offroad, offroadSet, car.offroadValue, car.onOffroad);

  ApplySurface(surface, TheManager.driftMode);
  skidAudio->clip = TheManager.burnedTires && menu ? menu->rimSparkleAudio : surface.skidClip;
  Smoke(surface);
}

void Vantor_WheelCollider::Smoke(const GroundSurface& surface) {
  const Vantor_CarControllerV3& car = Car();
  const bool shown =
      car.settings->groundParticles && (TheManager.driftMode || TheManager.driftExtremeMode);
  const bool slipping =
      shown && std::max(wheelSlipAmountSideways, wheelSlipAmountForward) > surface.slipThreshold;
  // Both effects need the same slip; burned tyres exchange the smoke for sparks, which only the
  // rear wheels have.
  const bool smoking = slipping && !TheManager.burnedTires;
  EmitParticles(smoking ? surface.smoke : -1);
  if (smoking) {
    waitTime = 1;
    ap = true;
  }
  const Ref<ParticleSystem> sparks = this == &car.Wheel(kRearLeft)    ? car.rimSparkleRL
                                     : this == &car.Wheel(kRearRight) ? car.rimSparkleRR
                                                                      : nullptr;
  if (sparks) {
    sparks->emissionEnabled = slipping && TheManager.burnedTires;
  }
}

MaterialPtr Vantor_WheelCollider::SkidMaterial() const {
  return TheManager.skidMat;
}

float Vantor_WheelCollider::SkidPitch(float volume) const {
  // Louder skids move the pitch towards 0.9: with a keeper pitch of 0.5, a volume of 0.5 gives
  // 0.7.
  return TheManager.carKeeper ? Lerp(TheManager.carKeeper->skidAudioPitch, 0.9f, volume) : 1;
}

}  // namespace core
