/*
 * Drives a car by setting its body's velocity directly from a forward and a turn amount, without
 * engine or wheel forces. CarDriverAI supplies the forward amount each frame from where its target
 * lies and how fast the car goes, and it never steers. It first holds to the start position, and
 * the player's entry into the trigger changes the target to the end position.
 */
#include "kits/scripts/car_driver.h"

namespace kits {
namespace {

constexpr float kCounterSteer = 20;  // Degrees a second that a change of direction starts from.

// The driver's distances in metres, each with the speed above which it brakes there.
constexpr float kArrived = 15;
// The default speedMax of 15 exceeds neither limit, so they come into play only when it is raised.
constexpr float kArrivedSpeed = 15;
constexpr float kApproaching = 30;
constexpr float kApproachSpeed = 40;

}  // namespace

void CarDriver::SetInputs(float forward, float turn) {
  forwardAmount = forward;
  turnAmount = turn;
}

void CarDriver::StopCompletely() {
  speed = 0;
  turnSpeed = 0;
}

void CarDriver::Update() {
  for (std::size_t i = 0; i < wheelTrs.size(); ++i) {
    wheelTrs[i]->SetLocalEulerAngles(
        {wheelColliders[(i + 2) % wheelColliders.size()]->Rpm(), 0, 0});
  }
  Accelerate(Time::Delta());
  Turn(Time::Delta());
}

void CarDriver::Accelerate(float seconds) {
  if (forwardAmount > 0) {
    speed += forwardAmount * acceleration * seconds;
  } else if (forwardAmount < 0) {
    // Backing up from forward motion brakes first: from speed 10, a full -1 for 0.1 s takes off 50
    // * 0.1 and leaves 5. From rest the gentler reverseSpeed applies.
    speed += forwardAmount * (speed > 0 ? brakeSpeed : reverseSpeed) * seconds;
  } else {
    speed = MoveTowards(speed, 0, idleSlowdown * seconds);
  }
  speed = Clamp(speed, speedMin, speedMax);
  // Replaces the whole velocity, its vertical part included, with motion along the car's forward
  // axis.
  carRigidbody->SetVelocity(transform().Forward() * speed);
}

void CarDriver::Turn(float seconds) {
  // In reverse the car's yaw is opposite for the same turn of the wheel.
  if (speed < 0) {
    turnAmount = -turnAmount;
  }
  if (turnAmount == 0) {
    turnSpeed = MoveTowards(turnSpeed, 0, turnIdleSlowdown * seconds);
    turnSpeed = std::abs(turnSpeed) < 1 ? 0 : turnSpeed;
  } else {
    // A change of direction drops the old spin at once. Turning at 150 with an amount of -1
    // restarts at -20, and a 0.02 s frame with the default acceleration makes it -26.
    turnSpeed = turnSpeed * turnAmount < 0 ? turnAmount * kCounterSteer : turnSpeed;
    turnSpeed += turnAmount * turnSpeedAcceleration * seconds;
  }
  turnSpeed = Clamp(turnSpeed, -turnSpeedMax, turnSpeedMax);
  carRigidbody->SetAngularVelocity(kUp * turnSpeed * kDegToRad);
}

void CarDriverAI::Awake() {
  carDriver = Get<CarDriver>();
  targetPosition = startPosition->Position();
}

void CarDriverAI::Update() {
  const Vec3 way = targetPosition - transform().Position();
  const float distance = glm::length(way);
  float forward = carDriver->GetSpeed() > kArrivedSpeed ? -1 : 0;
  if (distance > kArrived) {
    const bool tooFast = distance < kApproaching && carDriver->GetSpeed() > kApproachSpeed;
    // A target behind the car is reached in reverse, since the turn amount is always 0.
    forward = glm::dot(way, transform().Forward()) > 0 && !tooFast ? 1 : -1;
  }
  carDriver->SetInputs(forward, 0);
}

void CarDriverAI::OnTriggerEnter(Collider& other) {
  if (other.gameObject().tag == "Player") {
    // Switches the trigger off, so that the player sets the car going only once.
    boxTrigger->SetEnabled(false);
    SetTargetPosition(endPosition->Position());
  }
}

}  // namespace kits
