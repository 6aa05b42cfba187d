// Plays the open world with the player's controls alone: a running challenge, or else a tour.
#pragma once

#include "platform/math/rng.h"
#include "platform/scene/system.h"
#include "playtest/driver.h"

namespace playtest {

/// Drives the course of the running challenge by its line.
class Racer {
 public:
  /// Chooses the keys for the next frame; false when the car has fallen off the track.
  bool Step(content::DrivingLine& course);

 private:
  /// In m/s: what lets it stop at the next crossing, until that crossing's cue has come.
  float CrossingLimit();
  /// A drift against the clock counts only once it has ended.
  bool ShouldEndDrift() const;

  Driver driver_;
  platform::Ref<content::DrivingLine> course_;
  platform::Vec3 lastPosition_;
  std::size_t crossing_ = 0;  ///< The first that it has not been let through.
  bool moverWasAway_ = false;
};

/// Roams the roads of the region that the car is in, on the right and behind the traffic.
class Tourist {
 public:
  void Step();

 private:
  void Join();
  void Extend();

  Driver driver_;
  platform::Rng rng_;
  content::Path corners_;  ///< The middle of the roads from the last junction to `node_`.
  int node_ = 0;
  int cameFrom_ = 0;
  float waitedSeconds_ = 0;
  float passingSeconds_ = 0;
};

/// Kept between commands, so that a drive can be cut into many.
struct Autopilot : platform::System {
  Racer racer;
  Tourist tourist;
};

}  // namespace playtest
