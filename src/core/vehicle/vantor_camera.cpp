/*
 * Works out where the chase camera should stand and how wide it sees. Frame reads the car through
 * TheManager, turns its changes of speed into fading sums, derives the framing, and ends with
 * Shake, which drives the tweener found in Awake. TheManager.vantor_controller must point to a
 * live car whenever Frame runs.
 */
#include "core/vehicle/vantor_camera.h"

#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"

namespace core {
namespace {

constexpr float kWidestViewSpeed = 150;  ///< km/h.
constexpr float kLookBackSpeed = -10;    ///< km/h.
/// The share of a slide by which the view stays with the road, and so sees the car's flank.
constexpr float kSlideView = 0.55f;
constexpr float kFramesPerSecond = 60;
constexpr Vec3 kDriftShake{0.05f, 0.04f, 0};

}  // namespace

void Vantor_Camera::Awake() {
  cameraShakeTween = gameObject().GetInChildren<MoveTweener>();
}

ChaseCamera::Framing Vantor_Camera::Frame() {
  const Vantor_CarControllerV3& car = *TheManager.vantor_controller;
  const float seconds = Time::Delta();
  acceleration = car.acceleration;
  const float vertical = car.rigid->Velocity().y;
  accelerationVertical = vertical - std::exchange(lastVelocityVertical, vertical);
  // One step's change is seen by every frame until the next, so slow motion must count it for less.
  totalAcceleration =
      Lerp(totalAcceleration + acceleration * seconds * kFramesPerSecond, 0, seconds);
  // The vertical change is measured between frames, not physics steps, so it is added whole,
  // without scaling by frame time.
  totalAccelerationVertical = Lerp(totalAccelerationVertical + accelerationVertical, 0, seconds);

  const float speed = car.ForwardSpeed() * kKmhPerMps;
  Framing framing;
  framing.fieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, std::abs(speed) / kWidestViewSpeed);
  // A sum of 9.5 puts the camera half as far again behind the car; the limits keep it between 0.5
  // and 1.7 times TPSDistance.
  framing.distance = TPSDistance * (1 + Clamp(totalAcceleration / 19, -0.5f, 0.7f));
  // Reversing faster than 10 km/h looks the other way; otherwise a slide of 20 degrees turns the
  // view by 11.
  framing.yaw =
      YawOf(playerCar->Forward()) + (speed < kLookBackSpeed ? 180 : -car.SlipAngle() * kSlideView);
  framing.height = playerCar->Position().y + TPSHeight;
  if (carGrounded) {
    const auto heightOf = [&car](int place) { return car.Wheel(place).transform().Position().y; };
    framing.height += (heightOf(kRearLeft) - heightOf(kFrontLeft)) / 3 * car.direction;
  }
  TPSHeightDamping = carGrounded ? 15 : 8;
  TPSRotationDamping = Clamp01(std::abs(speed) / 40) * 5;
  Shake();
  return framing;
}

void Vantor_Camera::Shake() {
  const Vantor_CarControllerV3& car = *TheManager.vantor_controller;
  if (TheManager.driftMode) {
    const Vantor_WheelCollider& wheel = car.Wheel(kRearLeft);
    const float slip = (wheel.wheelSlipAmountSideways + 1) * (wheel.wheelSlipAmountForward + 1) - 1;
    // Rises to 1 at a speed of 10, holds until 60, then falls, to 0.5 at 120.
    const float pace = Clamp01(car.speed / 10) * 60 / std::max(car.speed, 60.0f);
    cameraShakeTween->to = kDriftShake * pace * slip * (car.gasInput + car.handbrakeInput) *
                           cameraShakeOffroadMultiplier;
    cameraShakeTween->SetEnabled(true);
  } else if (car.offroadValue == 0) {
    // Outside drift mode, a shake on rough ground is left as it is.
    cameraShakeTween->SetEnabled(false);
  }
}

}  // namespace core
