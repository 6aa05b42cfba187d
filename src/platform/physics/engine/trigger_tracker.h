// Follows which bodies are inside which triggers.
#pragma once

#include "platform/physics/engine/natives.h"

namespace platform {

class TriggerTracker {
 public:
  /// Adds the trigger at its object's pose, or moves it there.
  void Place(ColliderNative& trigger);
  void Remove(ColliderNative& trigger);
  void Forget(const BodyNative& body);

  /// After each part of a step, so that a fast body misses nothing.
  void Gather(const BodyNative& body);
  /// After the whole step: sends the entries, then the exits.
  void Report();

 private:
  struct Overlap {
    const ColliderNative* trigger;
    const BodyNative* body;
    Ref<Collider> part;  ///< The body's collider that entered first.
    bool reported = false;
    bool seen = true;  ///< In this step.
  };

  void Test(const ColliderNative& trigger, const BodyNative& body);

  btDbvt tree_;
  std::vector<Overlap> overlaps_;
};

}  // namespace platform
