#include "platform/vehicle/chase_camera.h"

#include "platform/physics/physics.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float kChaseNearClip = 0.3f;
constexpr float kOnBoardNearClip = 0.12f;  ///< Metres; any further cuts away the roof overhead.

constexpr float kFocusHeight = 0.55f;  ///< Metres above the target at which it looks.
constexpr float kZoomDamping = 3;      ///< Of the way to the wanted distance and view, a second.
constexpr float kTeleportDistance = 12;
constexpr float kWallGap = 0.45f;
constexpr float kPostWidth = 0.9f;  ///< What is thinner may pass between the car and the camera.

/// The share of the way that a damped follower covers in this frame, at any frame rate.
float Follow(float damping) {
  return 1 - std::exp(-damping * Time::Delta());
}

}  // namespace

void ChaseCamera::SetPlayerCar(Ref<GameObject> car) {
  playerCar = car->transform();
  transform().SetRotation(playerCar->Rotation());
  snap_ = true;
}

void ChaseCamera::ChangeCamera(CameraMode mode) {
  cameraMode = mode;
  if (transform().Parent()) {
    transform().SetParent({});
  }
  pivot->SetLocalPosition({});
  jolt_ = 0;
  snap_ = true;
}

void ChaseCamera::CollisionShake(float impact) {
  jolt_ = std::max(jolt_, Clamp(impact / 10, 0, 2.2f));
}

void ChaseCamera::LateUpdate() {
  if (!playerCar) {
    return;
  }
  cam->nearClip = cameraMode == CameraMode::TPS ? kChaseNearClip : kOnBoardNearClip;
  if (cameraMode == CameraMode::TPS) {
    Chase();
  } else {
    cam->fieldOfView = hoodFOV;
  }
  jolt_ *= 1 - Follow(7);
  const auto phase = static_cast<float>(std::fmod(Time::Game(), 100));
  pivot->SetLocalEulerAngles(Vec3(std::sin(phase * 47), 0, std::sin(phase * 31)) * jolt_);
}

void ChaseCamera::Chase() {
  const Vec3 target = playerCar->Position();
  const Framing wanted = Frame();
  if (std::exchange(snap_, false) || glm::distance(target, lastTarget_) > kTeleportDistance) {
    height_ = wanted.height;
    distance_ = wanted.distance;
    reach_ = 1;
    cam->fieldOfView = wanted.fieldOfView;
  }
  lastTarget_ = target;
  height_ = Mix(height_, wanted.height, Follow(TPSHeightDamping));
  distance_ = Mix(distance_, wanted.distance, Follow(kZoomDamping));
  cam->fieldOfView = Mix(cam->fieldOfView, wanted.fieldOfView, Follow(kZoomDamping));

  const float yaw = LerpAngle(YawOf(transform().Forward()), wanted.yaw, Follow(TPSRotationDamping));
  const Vec3 back = AngleAxis(yaw, kUp) * -kForward * (standoff + distance_);
  const Vec3 focus = target + kUp * kFocusHeight;
  const Vec3 place = Flat(target + back) + kUp * height_;
  // The rotation comes from the yaw itself: far from the origin, positions are too coarse to give
  // it back without a slow drift.
  const float pitch = std::atan2(place.y - focus.y, standoff + distance_) * kRadToDeg;
  transform().SetPose(KeepInSight(focus, place), Euler(pitch, yaw, 0));
}

/// Comes in at once in front of a wall, a roof or a hill, and goes back out slowly.
Vec3 ChaseCamera::KeepInSight(Vec3 focus, Vec3 wanted) {
  const Vec3 line = wanted - focus;
  const float length = glm::length(line) + kWallGap;
  const auto clearShare = [&](Vec3 shift) {
    const auto hit = Physics::Raycast(focus + shift, line, length, {.bodies = false});
    return hit ? std::max(hit->distance - kWallGap, 1.0f) / (length - kWallGap) : 1;
  };
  float clear = clearShare({});
  if (clear < 1) {
    const Vec3 side = Normalized(glm::cross(kUp, line)) * kPostWidth;
    clear = clearShare(side) == 1 && clearShare(-side) == 1 ? 1 : clear;
  }
  reach_ = std::min(clear, Mix(reach_, 1.0f, Follow(kZoomDamping)));
  return focus + line * reach_;
}

}  // namespace platform
