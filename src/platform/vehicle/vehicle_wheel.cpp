#include "platform/vehicle/vehicle_wheel.h"

#include <cstring>

#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {

constexpr float kDrivenFrontGrip = 1.1f;
constexpr float kSkidFadeRate = 5;  ///< Volume a second.
// Sliding tyres keep pulling, so that the throttle carries a drift.
constexpr float kDriftForwardGrip = 1.5f;
// The collider feels the ground under the hub alone. Where the tread's shoulders or its front and
// back reach a kerb first, the model is raised by up to this share of its radius, as its spring
// would give.
constexpr float kMostLift = 0.35f;
constexpr float kTreadReach = 0.6f;  // Of the radius, before and behind the hub.

/// Metres by which a tyre at `hub` must rise for no part of its tread to be below the ground.
float LiftOverGround(Vec3 hub, Quat axes, float radius, float width) {
  const Vec3 axle = axes * kRight;
  const Vec3 ahead = Normalized(glm::cross(axle, kUp));
  // The shoulders beside the hub, and the tread before and behind it, which lies higher.
  const float rise = radius * (1 - std::sqrt(1 - kTreadReach * kTreadReach));
  const std::pair<Vec3, float> tread[] = {{axle * (width / 2), 0},
                                          {-axle * (width / 2), 0},
                                          {ahead * (radius * kTreadReach), rise},
                                          {-ahead * (radius * kTreadReach), rise}};
  std::array<Vec3, std::size(tread)> from;
  std::ranges::transform(tread, from.begin(),
                         [hub](const auto& point) { return hub + point.first; });
  std::array<std::optional<RaycastHit>, std::size(tread)> ground;
  Physics::RaycastEach(from, -kUp, radius, ground, {.bodies = false});
  const float bottom = hub.y - radius;
  float lift = 0;
  for (std::size_t i = 0; i < std::size(tread); ++i) {
    if (ground[i]) {
      lift = std::max(lift, ground[i]->point.y - bottom - tread[i].second);
    }
  }
  return std::min(lift, kMostLift * radius);
}

}  // namespace

WheelCollider& VehicleWheel::wheelCollider() {
  if (!collider_) {
    collider_ = Get<WheelCollider>();
  }
  return *collider_;
}

VehicleController& VehicleWheel::Controller() const {
  return *controller_;
}

void VehicleWheel::Awake() {
  controller_ = gameObject().GetInParents<VehicleController>();
  const bool drivenFront = transform().LocalPosition().z > 0 && controller_->Drives(*this);
  const float grip = drivenFront ? kDrivenFrontGrip : 1;
  orgForwardStiffness = wheelCollider().forwardFriction.stiffness * grip;
  orgSidewaysStiffness = wheelCollider().sidewaysFriction.stiffness;
}

void VehicleWheel::Update() {
  waitTime = std::max(waitTime - Time::Delta(), 0.0f);
  if (!controller_->rigid->IsKinematic()) {
    AlignModel();
  }
}

void VehicleWheel::AlignModel() {
  const WheelCollider& collider = wheelCollider();
  const Transform& car = controller_->transform();
  const Vec3 hub = transform().LocalPosition() + collider.LocalHubPosition();
  const Vec3 leaning(0, collider.steerAngle, hub.x < 0 ? -camber : camber);
  // A wheel that is not steered keeps its lean for frame after frame.
  if (!leanKnown_ || std::memcmp(&leaning, &leaning_, sizeof(Vec3)) != 0) {
    leaning_ = leaning;
    lean_ = Euler(leaning);
    leanKnown_ = true;
  }
  const Quat turned = car.Rotation() * lean_;
  Vec3 at = car.TransformPoint(hub);
  if (collider.IsGrounded()) {
    at += car.Up() * LiftOverGround(at, turned, collider.radius, width);
  }
  wheelModel->SetPose(at, turned * AngleAxis(collider.SpinAngle(), kRight));
}

void VehicleWheel::Step() {
  const std::optional<WheelHit>& hit = wheelCollider().GroundHit();
  wheelSlipAmountForward = hit ? std::abs(hit->forwardSlip) : 0;
  wheelSlipAmountSideways = hit ? std::abs(hit->sidewaysSlip) : 0;
  totalSlip = Lerp(totalSlip, std::hypot(wheelSlipAmountForward, wheelSlipAmountSideways),
                   15 * Time::kFixedStep);
  DrawSkidMark();
  Frictions();
  PlaySkidSound();
}

void VehicleWheel::ApplySurface(const GroundSurface& surface, bool drifting) {
  WheelCollider& collider = wheelCollider();
  collider.forwardFriction.stiffness =
      surface.forwardStiffness * (drifting ? kDriftForwardGrip : 1);
  collider.sidewaysFriction.stiffness = surface.sidewaysStiffness * tractionHelpedSidewaysStiffness;
  collider.wheelDampingRate = surface.damping;
}

void VehicleWheel::EmitParticles(int index) {
  for (int i = 0; i < std::ssize(particles); ++i) {
    particles[i]->emissionEnabled = i == index;
  }
  if (index >= 0) {
    particles.at(index)->SetActive(true);
    controller_->DrawAlong(*particles[index]);
  }
}

void VehicleWheel::DrawSkidMark() {
  const std::optional<WheelHit>& hit = wheelCollider().GroundHit();
  // A mark would hang in the air behind ground that moves.
  if (!hit || totalSlip <= startSlipValue || !hit->collider || hit->collider->Body()) {
    trail_.drawing = false;
    return;
  }
  const float intensity = Clamp01(0.25f + (totalSlip - startSlipValue) * 2);
  // The hit is a step old, and the tyre has moved on.
  const Vec3 velocity = controller_->rigid->Velocity();
  const Vec3 lag = (velocity - hit->normal * glm::dot(velocity, hit->normal)) * Time::kFixedStep;
  SkidMarks::OfScene(SkidMaterial())
      .Extend(trail_, hit->point + lag, hit->normal, width, intensity);
}

void VehicleWheel::PlaySkidSound() {
  AudioSource& audio = *skidAudio;
  const bool skidding = totalSlip > startSlipValue && controller_->speed > kKmhPerMps;
  const float wanted = skidding ? Clamp01(totalSlip - startSlipValue) : 0;
  audio.volume = MoveTowards(audio.volume, wanted, kSkidFadeRate * Time::kFixedStep);
  if (skidding) {
    audio.pitch = SkidPitch(audio.volume);
    if (!audio.IsPlaying()) {
      audio.Play();
    }
  } else if (audio.volume == 0 && audio.IsPlaying()) {
    audio.Stop();
  }
}

}  // namespace platform
