// What a query's filter lets through.
#pragma once

#include "platform/physics/engine/natives.h"
#include "platform/physics/physics.h"

namespace platform {

inline bool OnLayer(const ColliderNative& collider, const QueryFilter& filter) {
  return filter.layerMask == ~0u || (filter.layerMask >> collider.owner.gameObject().layer & 1);
}

/// Whether the filter lets the body's colliders through. `dynamicBodies` false leaves out those
/// that are not kinematic.
inline bool Admits(const BodyNative& body, const QueryFilter& filter, bool dynamicBodies) {
  return filter.bodies && (dynamicBodies || !body.Dynamic()) && &body.owner != filter.ignore.Get();
}

}  // namespace platform
