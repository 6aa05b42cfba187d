#include "playtest/driver.h"

#include "platform/input/input.h"
#include "world/player.h"

namespace playtest {
namespace {

using namespace core;
using world::Car;
using world::CarPosition;

// What full lock does: the tightest bend in 1/m, and the pull in m/s² gripping and sliding.
constexpr float kTightestBend = 0.27f;
constexpr float kFullGrip = 11;
constexpr float kFullSlide = 13;

// It looks this many metres ahead, and this many seconds more.
constexpr float kLookMetres = 2;
constexpr float kLookSeconds = 0.42f;
constexpr float kSlidingLookSeconds = 0.75f;

constexpr float kSteerTolerance = 0.04f;
constexpr float kCoastingBand = 0.7f;  // m/s too fast before it brakes.
constexpr float kStandstill = 0.6f;    // m/s.
constexpr float kTurningSpeed = 6;     // m/s, while it faces away from the line.
constexpr float kStuckSeconds = 1.5f;
constexpr float kBackingSeconds = 1.8f;

/// A key is all or nothing, so it is tapped to keep the wheel near `steering`.
void Hold(float steering, bool gas, bool brake, bool handbrake = false) {
  const float error = Clamp(steering, -1, 1) - Car().steerInput;
  InputFeed::Key("Right", steering > kSteerTolerance && error >= 0);
  InputFeed::Key("Left", steering < -kSteerTolerance && error <= 0);
  InputFeed::Key("Up", gas);
  InputFeed::Key("Down", brake);
  InputFeed::Key("Space", handbrake);
}

}  // namespace

void Driver::Follow(content::Line line, bool loop) {
  line_ = std::move(line);
  loop_ = loop;
  FindPlace();
}

void Driver::FindPlace() {
  const auto distance = [](const content::LinePoint& point) {
    return glm::distance(point.position, CarPosition());
  };
  place_ = static_cast<int>(std::ranges::min_element(line_, {}, distance) - line_.begin());
  stuckSeconds_ = 0;
  backingSeconds_ = 0;
}

void Driver::ReleaseKeys() {
  for (const char* key : {"Left", "Right", "Up", "Down", "Space"}) {
    InputFeed::Key(key, false);
  }
}

const content::LinePoint& Driver::Ahead(int points) const {
  const int last = static_cast<int>(line_.size()) - 1;
  // A loop's last point is its first again.
  return line_[loop_ ? (place_ + points) % last : std::min(place_ + points, last)];
}

float Driver::Astray() const {
  return glm::distance(Ahead(0).position, CarPosition());
}

void Driver::Advance() {
  const Vec3 along = Flat(Ahead(1).position - Ahead(0).position);
  if (glm::dot(CarPosition() - Ahead(0).position, along) > glm::dot(along, along) / 2) {
    place_ = static_cast<int>(&Ahead(1) - line_.data());
  }
}

/// Where the line ends or changes gear, the aim goes straight on.
Vec3 Driver::Aim(float metres) const {
  Vec3 aim = Ahead(0).position;
  Vec3 heading = Car().transform().Forward();
  for (int i = 1; &Ahead(i) != &Ahead(i - 1) && Ahead(i).reverse == Reversing(); ++i) {
    const float step = glm::distance(Ahead(i).position, aim);
    heading = Normalized(Ahead(i).position - aim);
    if (step >= metres) {
      break;
    }
    aim = Ahead(i).position;
    metres -= step;
  }
  return aim + heading * metres + glm::cross(kUp, heading) * sidestep;
}

/// For the arc that leads to the aim.
float Driver::Steering(bool backwards, bool sliding) const {
  const float speed = std::max(Car().speed / kKmhPerMps, 1.0f);
  const Vec3 toAim = Flat(
      Aim(kLookMetres + speed * (sliding ? kSlidingLookSeconds : kLookSeconds)) - CarPosition());
  const Vec3 nose = Car().transform().Forward();
  const Vec3 going = backwards                              ? -nose
                     : Car().ForwardSpeed() > kTurningSpeed ? Car().rigid->Velocity()
                                                            : nose;
  const float angle = DeltaAngle(YawOf(going), YawOf(toAim)) * (backwards ? -1 : 1);
  if (std::abs(angle) > 60) {
    return std::copysign(1.0f, angle);
  }
  const float bend = 2 * std::sin(angle * kDegToRad) / glm::length(toAim);
  return bend / std::min(kTightestBend, (sliding ? kFullSlide : kFullGrip) / (speed * speed));
}

bool Driver::BackOff() {
  const bool straining = Car().gasInput > 0.5f && Car().speed < kStandstill * kKmhPerMps;
  stuckSeconds_ = straining ? stuckSeconds_ + Time::Delta() : 0;
  backingSeconds_ =
      stuckSeconds_ > kStuckSeconds ? kBackingSeconds : backingSeconds_ - Time::Delta();
  return backingSeconds_ > 0;
}

void Driver::Drive(float speedLimit, bool sliding) {
  Advance();
  const float speed = Car().ForwardSpeed();
  if (BackOff()) {
    Hold(-Steering(false, false), false, true);
  } else if (speedLimit <= 0) {
    // The brake would go on to reverse.
    Hold(Steering(false, false), false, speed > kStandstill, speed <= kStandstill);
  } else if (Reversing()) {
    Hold(Steering(true, false), false, -speed < Ahead(1).speed);
  } else {
    const bool facingAway = glm::dot(Normalized(Aim(kTurningSpeed) - CarPosition()),
                                     Car().transform().Forward()) < 0.3f;
    const float wanted = std::min(
        {speedLimit, Ahead(1).speed, Ahead(2).speed, facingAway ? kTurningSpeed : speedLimit});
    Hold(Steering(false, sliding), speed<wanted, speed> wanted + kCoastingBand * (sliding ? 4 : 1));
  }
}

}  // namespace playtest
