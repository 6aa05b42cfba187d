// Computer-driven cars that keep to their lanes around the player. The same few are used again and
// again: one that falls far behind reappears somewhere ahead.
#pragma once

#include <vector>

#include "platform/math/rng.h"
#include "platform/physics/rigidbody.h"

namespace platform {

/// One direction of a road, from just after one junction to just before the next.
struct Lane {
  std::vector<Vec3> points;  ///< On the road's surface.
  int from = 0;              ///< The junctions, by any numbering.
  int to = 0;
  float speed = 12;  ///< Metres a second.
};

/// Its object has its origin on the ground, a collider, and a body, which it steers by its velocity
/// so that it has a real weight when it is hit.
class TrafficCar : public Component {
 public:
  Ref<Rigidbody> body;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  friend class TrafficSystem;

  int lane_ = 0;
  std::size_t point_ = 0;  ///< The one it is heading for.
  float speed_ = 0;
  float yaw_ = 0;
  Vec3 forward_ = kForward;  ///< Along `yaw_`, on the ground; worked out whenever it turns.
  Quat heading_;             ///< Along `yaw_`, pitched by `pitch_` degrees, while `headed_`.
  float pitch_ = 0;
  bool headed_ = false;
  float height_ = 0;
  float waited_ = 0;    ///< Seconds that it has stood still.
  bool loose_ = false;  ///< The player has hit it, and the physics has it now.
};

class TrafficSystem : public Component {
 public:
  Ref<Transform> player;
  std::vector<Lane> lanes;
  std::vector<Ref<TrafficCar>> cars;  ///< Hidden until they are sent out.

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  /// Where a car stands, and its heading on the ground.
  struct Sighting {
    Vec3 position;
    Vec3 forward;
  };

  void SendOut(TrafficCar& car);
  void Drive(TrafficCar& car);
  void TakeNextLane(TrafficCar& car);
  static void Turn(TrafficCar& car, float yaw);
  static Sighting SightingOf(const Vec3& position, const Vec3& forward);
  /// Metres of clear road ahead of the car.
  float Clearance(const TrafficCar& car) const;

  Rng rng_;
  /// Of each running car, and of the player, in this step. Only a car that is sent out moves
  /// before the step's physics.
  std::vector<Sighting> sightings_;
  Sighting playerSighting_;
};

}  // namespace platform
