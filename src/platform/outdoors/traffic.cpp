#include "platform/outdoors/traffic.h"

#include <bit>
#include <cstdint>

#include "platform/physics/collision.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// Metres.
constexpr float kNearestEntry = 90;
constexpr float kFarthestEntry = 170;
constexpr float kOutOfSight = 190;
constexpr float kWreckOutOfMind = 80;
constexpr float kRoomToEnter = 14;
constexpr float kPointReached = 4.5f;
constexpr float kLookAhead = 26;
// Any car, the player's too, is about this wide and long, halved.
constexpr float kCarHalfWidth = 1;
constexpr float kCarHalfLength = 2.45f;
constexpr float kSideRoom = 0.35f;  // Between two cars that pass side by side, or a turning corner.
constexpr float kStandingGap = 7;   // Between the middles of two cars.
constexpr float kHover = 0.03f;     // Keeps the collider from rubbing on the road.

constexpr float kAcceleration = 4;  // Metres a second squared.
constexpr float kBraking = 11;
constexpr float kCorneringSpeed = 6;  // Metres a second.
constexpr float kSharpTurn = 25;      // Degrees.
constexpr float kTurnPerMetre = 11;   // Degrees.
constexpr float kPatience = 3;        // Seconds before it pushes through a knot at a junction.
constexpr float kSameWay = 0.7f;      // The cosine between two headings.

/// Bit for bit, so that what was worked out from one is exactly what the other would give.
bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

void TrafficCar::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject().tag == "Player") {
    loose_ = true;
    body->useGravity = true;
  }
}

void TrafficSystem::Awake() {
  rng_ = Rng(Random().Next());
}

void TrafficSystem::OnDisable() {
  // They must not be standing wherever the player is when the traffic comes back.
  for (const Ref<TrafficCar>& car : cars) {
    car->SetActive(false);
  }
}

void TrafficSystem::FixedUpdate() {
  if (!player || lanes.empty()) {
    return;
  }
  const auto sight = [](const TrafficCar& car) {
    return SightingOf(car.body->Position(), car.transform().Forward());
  };
  sightings_.resize(cars.size());
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (cars[i]->Running()) {
      sightings_[i] = sight(*cars[i]);
    }
  }
  playerSighting_ = SightingOf(player->Position(), player->Forward());
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const Ref<TrafficCar>& car = cars[i];
    if (!car->gameObject().ActiveSelf()) {
      SendOut(*car);
      if (car->Running()) {
        sightings_[i] = sight(*car);
      }
    } else if (glm::distance(car->body->Position(), player->Position()) >
               (car->loose_ ? kWreckOutOfMind : kOutOfSight)) {
      car->SetActive(false);
    } else if (!car->loose_) {
      Drive(*car);
    }
  }
}

void TrafficSystem::SendOut(TrafficCar& car) {
  // One try a step: a miss costs next to nothing, and the cars arrive one by one.
  const int index = rng_.Int(0, static_cast<int>(lanes.size()));
  const Lane& lane = lanes[index];
  const int point = rng_.Int(1, static_cast<int>(lane.points.size()));
  const Vec3 place = Lerp(lane.points[point - 1], lane.points[point], rng_.Value());
  const float distance = glm::distance(place, player->Position());
  const auto inTheWay = [place](const Ref<TrafficCar>& other) {
    return other->Running() && glm::distance(other->body->Position(), place) < kRoomToEnter;
  };
  if (distance < kNearestEntry || distance > kFarthestEntry ||
      std::ranges::any_of(cars, inTheWay)) {
    return;
  }
  car.lane_ = index;
  car.point_ = point;
  car.speed_ = lane.speed;
  Turn(car, YawOf(lane.points[point] - lane.points[point - 1]));
  car.height_ = place.y;
  car.waited_ = 0;
  car.loose_ = false;
  car.body->useGravity = false;
  car.transform().SetPose(place + kUp * kHover, Euler(0, car.yaw_, 0));
  car.SetActive(true);
}

void TrafficSystem::Drive(TrafficCar& car) {
  const float step = Time::Delta();
  const Vec3 position = car.body->Position();
  if (glm::length(Flat(lanes[car.lane_].points[car.point_] - position)) < kPointReached &&
      ++car.point_ == lanes[car.lane_].points.size()) {
    TakeNextLane(car);
  }
  const Lane& lane = lanes[car.lane_];
  const Vec3 target = lane.points[car.point_];
  const float distance = std::max(glm::length(Flat(target - position)), 1.0f);
  const float turn = DeltaAngle(car.yaw_, YawOf(target - position));

  const bool nearJunction = car.point_ + 1 == lane.points.size() && distance < kLookAhead / 2;
  const float cruise = std::abs(turn) > kSharpTurn || nearJunction ? kCorneringSpeed : lane.speed;
  const float stoppable = std::sqrt(std::max(Clearance(car) - kStandingGap, 0.0f) * kBraking);
  const float wanted = std::min(cruise, stoppable);
  car.speed_ =
      MoveTowards(car.speed_, wanted, (wanted < car.speed_ ? kBraking : kAcceleration) * step);
  car.waited_ = car.speed_ < kCorneringSpeed / 2 ? car.waited_ + step : 0;

  const float travel = car.speed_ * step;
  // On a straight road it keeps its yaw, and on a level one its pitch, for step after step.
  if (const float yaw = car.yaw_ + Clamp(turn, -kTurnPerMetre * travel, kTurnPerMetre * travel);
      !SameBits(yaw, car.yaw_)) {
    Turn(car, yaw);
  }
  const float slope = (target.y - car.height_) / distance;
  car.height_ += slope * travel;
  if (const float pitch = -std::atan(slope) * kRadToDeg;
      !car.headed_ || !SameBits(pitch, car.pitch_)) {
    car.pitch_ = pitch;
    car.heading_ = Euler(pitch, car.yaw_, 0);
    car.headed_ = true;
  }

  Vec3 velocity = car.forward_ * car.speed_;
  velocity.y = (car.height_ + kHover - position.y) / step;
  car.body->SetVelocity(velocity);
  // For a small turn, a quaternion's vector part is half the angle along the axis.
  const Quat error = car.heading_ * glm::conjugate(car.body->Rotation());
  car.body->SetAngularVelocity(Vec3(error.x, error.y, error.z) * std::copysign(2 / step, error.w));
}

void TrafficSystem::Turn(TrafficCar& car, float yaw) {
  car.yaw_ = yaw;
  car.forward_ = Euler(0, yaw, 0) * kForward;
  car.headed_ = false;
}

void TrafficSystem::TakeNextLane(TrafficCar& car) {
  const Lane& ended = lanes[car.lane_];
  std::vector<int> onward;
  int back = car.lane_;
  for (int index = 0; index < std::ssize(lanes); ++index) {
    if (lanes[index].from != ended.to) {
      continue;
    }
    if (lanes[index].to == ended.from) {
      back = index;
    } else {
      onward.push_back(index);
    }
  }
  car.lane_ = onward.empty() ? back : rng_.Pick(onward);
  car.point_ = 0;
}

float TrafficSystem::Clearance(const TrafficCar& car) const {
  const Vec3 position = car.body->Position();
  const Vec3 forward = car.forward_;
  const Vec3 right(forward.z, 0, -forward.x);
  float clear = kLookAhead;
  // Whatever stands across the lane reaches into it by its length, not by its width: a car
  // waiting in a junction has its middle beside the lane and its nose in it.
  const auto consider = [&](Vec3 other, Vec3 otherForward) {
    const float ahead = glm::dot(other - position, forward);
    if (!(ahead > 0 && ahead < clear)) {
      return;  // Behind, or no nearer than what already stands in the way.
    }
    const float across = kCarHalfWidth * std::abs(glm::dot(otherForward, forward)) +
                         kCarHalfLength * std::abs(glm::dot(otherForward, right));
    const float room = kCarHalfWidth + kSideRoom + across;
    if (std::abs(glm::dot(other - position, right)) < room) {
      clear = ahead;
    }
  };
  consider(playerSighting_.position, playerSighting_.forward);
  // A car that has waited long enough minds only those going its way; the heading is compared
  // last, since it costs the most.
  const bool patient = car.waited_ < kPatience;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const TrafficCar& other = *cars[i];
    if (&other == &car || !other.Running()) {
      continue;
    }
    if (patient || other.loose_ || std::cos((other.yaw_ - car.yaw_) * kDegToRad) > kSameWay) {
      consider(sightings_[i].position, sightings_[i].forward);
    }
  }
  return clear;
}

TrafficSystem::Sighting TrafficSystem::SightingOf(const Vec3& position, const Vec3& forward) {
  return {position, Normalized(Flat(forward))};
}

}  // namespace platform
