/*
 * Chooses the driving keys for each frame by giving a `Driver` a line to follow and a speed limit.
 * `Racer` takes its line from the challenge's course and holds the car back at crossings;
 * `Tourist` strings roads together at random and extends the line before it runs out. Both keep
 * their state between steps, so each must be stepped once a frame while it drives.
 */
#include "playtest/autopilot.h"

#include "content/courses/road_routes.h"
#include "platform/physics/physics.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace playtest {
namespace {

using namespace content;
using world::Car;
using world::CarPosition;

constexpr float kNoLimit = 1000;
constexpr float kGentleBraking = 4;  // m/s².

// Metres.
constexpr float kLeap = 2.5f;  // In one frame: the car has been put somewhere else.
constexpr float kFallen = 5;
constexpr float kLane = 2.4f;  // From the middle of the road; clear of the starters at its edge.
constexpr float kLost = 40;
constexpr float kFollowingGap = 9;
constexpr float kPassingStep = 3;

constexpr float kTourSpeed = 20;  // m/s.
constexpr float kTourGrip = 4;    // m/s².
constexpr int kPointsInHand = 70;
constexpr float kPatienceSeconds = 3;
constexpr float kPassingSeconds = 2;
constexpr float kPassingSpeed = 5;  // m/s.

/// The speed from which the car stops within that many metres.
float StoppingWithin(float metres) {
  // From v² = 2as: 50 m allow 20 m/s and 8 m allow 8 m/s. A distance below zero counts as none and
  // gives 0.
  return std::sqrt(2 * kGentleBraking * std::max(metres, 0.0f));
}

}  // namespace

bool Racer::Step(DrivingLine& course) {
  const world::Challenge& challenge = world::MenuController::Instance->challenge;
  // At 60 frames a second, 2.5 m in one frame would be 150 m/s. A leap makes the line be taken up
  // afresh from the new place.
  const bool leapt =
      glm::distance(std::exchange(lastPosition_, CarPosition()), CarPosition()) > kLeap;
  if (leapt || course_.Get() != &course) {
    course_ = course;
    Line line = course.points;
    for (LinePoint& point : line) {
      point.position = course.transform().TransformPoint(point.position);
    }
    driver_.Follow(std::move(line), course.loop);
    // Crossings already behind the car count as passed. Using their number as an index needs the
    // list to be sorted by point.
    crossing_ = std::ranges::count_if(course.crossings, [this](const Crossing& crossing) {
      return crossing.point < driver_.Place();
    });
    moverWasAway_ = false;
  }
  if (!Car().canControl) {
    Driver::ReleaseKeys();
    return true;
  }
  const bool drift = challenge.Is(world::kDriftExtreme);
  driver_.Drive(drift && ShouldEndDrift() ? 0 : CrossingLimit(), drift);
  // Only parkour can be failed by falling, at more than 5 m below the line.
  return !challenge.Is(world::kParkour) || CarPosition().y > driver_.Ahead(0).position.y - kFallen;
}

float Racer::CrossingLimit() {
  if (crossing_ >= course_->crossings.size()) {
    return kNoLimit;
  }
  const Crossing& crossing = course_->crossings[crossing_];
  const int pointsToGo = crossing.point - driver_.Place();
  const bool away =
      glm::distance(crossing.mover->Position(), crossing.mark) > Crossing::kCrossingCue;
  // The way is free at the moment the mover comes within the cue distance, and only if the car is
  // already at the crossing. A mover that was near from the start must first go away and return.
  if (std::exchange(moverWasAway_, away) && !away && pointsToGo <= 0) {
    ++crossing_;
    moverWasAway_ = false;
  }
  // The stop lies 0.7 of a step before the crossing's point; from that point on the limit is 0 and
  // the car waits.
  return StoppingWithin((pointsToGo - 0.7f) * kLineStep);
}

bool Racer::ShouldEndDrift() const {
  const world::MenuController& mc = *world::MenuController::Instance;
  return !mc.challenge.eventProperties.driftCheckpointMode &&
         mc.progress.currentDriftPoints + mc.scoring.scoreToShow >
             mc.progress.requiredPointsToComplete;
}

void Tourist::Step() {
  if (corners_.empty() || driver_.Astray() > kLost) {
    Join();
  }
  if (driver_.PointsLeft() < kPointsInHand) {
    Extend();
  }
  float limit = kNoLimit;
  // Looks ahead from near to far and stops at the first hit, so the nearest obstacle sets the
  // limit. One closer than the 9 m gap gives 0.
  for (int point = 2; point <= 26 && limit == kNoLimit; point += 2) {
    const QueryFilter traffic{.ignore = Car().rigid, .scenery = false};
    if (!Physics::OverlapSphere(driver_.Ahead(point).position + kUp, 1.2f, traffic).empty()) {
      limit = StoppingWithin(point * kLineStep - kFollowingGap);
    }
  }
  // What does not move on is wrecked, or is waiting for this car, so it is passed on the left.
  waitedSeconds_ = limit > 0 ? 0 : waitedSeconds_ + Time::Delta();
  // While the way stays blocked the two seconds are renewed each frame; they start to run down
  // once the limit rises above 0.
  passingSeconds_ =
      waitedSeconds_ > kPatienceSeconds ? kPassingSeconds : passingSeconds_ - Time::Delta();
  driver_.sidestep = passingSeconds_ > 0 ? -kPassingStep : 0;
  driver_.Drive(passingSeconds_ > 0 ? kPassingSpeed : limit);
}

/// Takes the nearest road the way the car faces; from a gate's road, away from the gate.
void Tourist::Join() {
  const Vec3 position = CarPosition();
  const auto [pose, road] = NearestRoadPlace({position.x, position.z});
  const bool onward = road->gated
                          ? std::abs(position.x) > layout::kGateX
                          : glm::dot(pose.rotation * kForward, Car().transform().Forward()) > 0;
  cameFrom_ = onward ? road->from : road->to;
  node_ = FarEnd(*road, cameFrom_);
  corners_ = {layout::Roads().nodes[cameFrom_]};
  AppendRoad(corners_, *road, cameFrom_);
  Extend();
}

void Tourist::Extend() {
  std::vector<const layout::Road*> choices;
  for (const layout::Road& road : layout::Roads().roads) {
    // Gated roads are left out, which keeps the tour in its region, and so is the way back. The
    // network must therefore offer another road at each junction.
    if ((road.from == node_ || road.to == node_) && !road.gated &&
        FarEnd(road, node_) != cameFrom_) {
      choices.push_back(&road);
    }
  }
  const layout::Road& road = *rng_.Pick(choices);
  // What lies well behind is dropped, or the car might be taken for being there.
  const auto nearest = std::ranges::min_element(
      corners_, {}, [](Vec3 corner) { return glm::distance(corner, CarPosition()); });
  // Keeps up to two corners before the nearest: with the nearest at index 5, the first three go;
  // at index 1, none do.
  corners_.erase(corners_.begin(),
                 nearest - std::min<std::ptrdiff_t>(nearest - corners_.begin(), 2));
  AppendRoad(corners_, road, node_);
  cameFrom_ = std::exchange(node_, FarEnd(road, node_));
  Line line = LineAlong(ShiftRight(Resample(RoundOff(corners_, kJunctionReach / 2)), kLane),
                        kTourGrip, kTourSpeed);
  AllowForBraking(line);
  driver_.Follow(std::move(line), false);
}

}  // namespace playtest
