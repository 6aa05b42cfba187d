/*
 * Feeds steering and pedals to a car engine on each physics step, either from the player's axes or
 * from a driver that chases a target transform. The computer driver picks a speed from its
 * caution, shifts its aim sideways by smooth noise, and turns both errors into inputs. Touching
 * another car leaves a timed override in shared fields, which the following steps read in place of
 * the wander.
 */
#include "kits/race/drivers.h"

#include <glm/gtc/noise.hpp>

#include "platform/input/input.h"
#include "platform/physics/collision.h"

namespace kits {
namespace {

constexpr float kNoiseRows = 100;
constexpr float kRollingShare = 0.1f;  // Of top speed, above which the velocity is the heading.
constexpr float kAvoidSeconds = 1;
constexpr float kSlowdownBehindCar = 0.5f;

}  // namespace

void CarControl::FixedUpdate() {
  const float pedals = Input::Axis("Vertical");
  car->GetInput(Input::Axis("Horizontal"), pedals, pedals, Input::Axis("Jump"));
}

void AiControl::Awake() {
  car_ = Get<CarEngine>();
  // Each driver samples its own row of the noise, so cars with equal settings do not weave in
  // step.
  _randomPerlin = Random().Value() * kNoiseRows;
}

void AiControl::SetTarget(Ref<Transform> target) {
  _target = target;
  _start = true;
}

float AiControl::Wander(float rate) const {
  const float noise = glm::perlin(Vec2(static_cast<float>(Time::Game()) * rate, _randomPerlin));
  return Clamp01(noise * 0.5f + 0.5f);
}

float AiControl::Caution() const {
  const Rigidbody& body = *Get<Rigidbody>();
  const float spin = glm::length(body.AngularVelocity()) * _cautiousAngularVelocityFactor;
  switch (_brakeCondition) {
    case BrakeCondition::TargetDirectionDiference: {
      // At a crawl the velocity's direction means little, so the car's own forward axis stands in
      // for it.
      const bool rolling = glm::length(body.Velocity()) > car_->GetTopSpeed() * kRollingShare;
      const float corner =
          AngleBetween(rolling ? body.Velocity() : transform().Forward(), _target->Forward());
      return InverseLerp(0, _cautiousMaxAngle, std::max(corner, spin));
    }
    case BrakeCondition::TargetDistance: {
      const float distance = glm::distance(transform().Position(), _target->Position());
      // The stronger reason wins. With the defaults, a target 25 m away gives a caution of 0.75,
      // and so a desired speed of about 29% of top speed.
      return std::max(InverseLerp(_cautiousMaxDistance, 0, distance),
                      InverseLerp(0, _cautiousMaxAngle, spin));
    }
    case BrakeCondition::NeverBrake:
      break;
  }
  return 0;
}

void AiControl::FixedUpdate() {
  if (!_target || !_start) {
    car_->GetInput(0, 0, 0, 0);
    return;
  }
  float desired = car_->GetTopSpeed() * Lerp(1, _cautiousSpeedFactor, Caution());
  float offset = (2 * Wander(_lateralWanderSpeed) - 1) * _lateralWanderDistance;
  // During avoidance the sideways shift is replaced, not added to, so the noise cannot steer the
  // car back into the other one.
  if (Time::Game() < _avoidOtherCarTime) {
    desired *= _avoidOtherCarSlowdown;
    offset = _avoidPathOffset;
  }
  const Vec3 aim =
      transform().InverseTransformPoint(_target->Position() + _target->Right() * offset);

  const float error = desired - car_->CurrentSpeed();
  // With the defaults, being 10 too slow gives a throttle of 0.4, while being 1 too fast already
  // brakes fully. The wander then takes off up to a tenth.
  const float throttle = Clamp(error * (error < 0 ? _brakeSensitivity : _accelSensitivity), -1, 1) *
                         Lerp(1 - _accelWanderAmount, 1, Wander(_accelWanderSpeed));
  // The aim is in the car's own axes, so its yaw is the steering error: at 0.05 a degree, 20
  // degrees means full lock.
  car_->GetInput(Clamp(YawOf(aim) * _steerSensitivity, -1, 1), throttle, throttle, 0);
  if (_StopWhenTargetReached && glm::length(aim) < _reachTargetThreshold) {
    _start = false;
  }
}

void AiControl::OnCollisionStay(const Collision& collision) {
  if (!collision.rigidbody || !collision.rigidbody->Get<CarEngine>()) {
    return;
  }
  const Vec3 other = transform().InverseTransformPoint(collision.rigidbody->Position());
  // Each step of contact renews the deadline, so avoidance lasts a second beyond the last touch.
  _avoidOtherCarTime = Time::Game() + kAvoidSeconds;
  // Only the car behind slows down; the one in front keeps its speed. Both shift away from the
  // side on which they see the other.
  _avoidOtherCarSlowdown = other.z > 0 ? kSlowdownBehindCar : 1;
  _avoidPathOffset = other.x >= 0 ? -_lateralWanderDistance : _lateralWanderDistance;
}

}  // namespace kits
