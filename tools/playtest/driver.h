// Drives the player's car along a line, with the keys that a player has.
#pragma once

#include "content/courses/driving_line.h"

namespace playtest {

class Driver {
 public:
  float sidestep = 0;  ///< Metres to the right of the line at which it drives.

  /// Takes up `line`, in the world's space, at the point that is nearest to the car.
  void Follow(content::Line line, bool loop);
  /// Finds its place again, after the car has been put somewhere else.
  void FindPlace();
  /// Chooses the keys for the next frame. `speedLimit` is in m/s; at 0 the car is held still.
  /// With `sliding` it steers as a drift is steered.
  void Drive(float speedLimit, bool sliding = false);
  static void ReleaseKeys();

  /// The point of the line that the car has reached.
  int Place() const { return place_; }
  int PointsLeft() const { return static_cast<int>(line_.size()) - 1 - place_; }
  const content::LinePoint& Ahead(int points) const;
  /// Metres from the car to the line.
  float Astray() const;

 private:
  bool Reversing() const { return Ahead(1).reverse; }
  void Advance();
  platform::Vec3 Aim(float metres) const;
  float Steering(bool backwards, bool sliding) const;
  /// True while it is backing away from whatever held it up.
  bool BackOff();

  content::Line line_;
  bool loop_ = false;
  int place_ = 0;
  float stuckSeconds_ = 0;
  float backingSeconds_ = 0;
};

}  // namespace playtest
