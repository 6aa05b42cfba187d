// What a component is told about a contact between two solid colliders.
#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace platform {

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  ///< Points from the other collider towards the receiver.
};

struct Collision {
  Ref<Collider> collider;    ///< The other collider.
  Ref<Rigidbody> rigidbody;  ///< Its body; empty for scenery.
  /// The other's velocity less the receiver's, just before they touched, in m/s.
  Vec3 relativeVelocity;
  std::vector<ContactPoint> contacts;  ///< The hardest first; empty on exit.

  /// The object of the other's body, or of its collider when it has none.
  GameObject& gameObject() const {
    return rigidbody ? rigidbody->gameObject() : collider->gameObject();
  }
};

}  // namespace platform
