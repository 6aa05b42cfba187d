// Follows which bodies are inside which triggers.
#pragma once

#include <unordered_map>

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

  /// A trigger near a body.
  struct Near {
    const ColliderNative* trigger;
    /// The step in which the body was last found inside it: in the rest of that step, it need not
    /// be looked at again.
    std::uint64_t found = 0;
    /// Bounds that lie in here lie inside the trigger's box; empty for any other shape.
    btDbvtVolume core;
    std::size_t overlap = 0;  ///< Where the body's overlap with it was last found in `overlaps_`.
  };

  /// The triggers near a body, found with room to spare, so that a body that moves a little need
  /// not walk the tree again. They are in the tree's order, which is the order of a walk.
  struct Reach {
    btDbvtVolume volume;
    std::vector<Near> triggers;
    std::uint64_t revision = 0;
  };

  /// A trigger and a body, as they are found in `overlaps_`.
  struct Pair {
    const ColliderNative* trigger;
    const BodyNative* body;
    bool operator==(const Pair&) const = default;
  };
  struct PairHash {
    std::size_t operator()(const Pair& pair) const {
      return std::hash<const void*>()(pair.trigger) * 31 + std::hash<const void*>()(pair.body);
    }
  };

  Reach& ReachOf(const BodyNative& body, const btDbvtVolume& volume);
  /// Whether the body, within `volume`, is inside the trigger in this step.
  bool Test(const ColliderNative& trigger, const BodyNative& body, const btDbvtVolume& volume);
  /// Whether a body that was inside the trigger in the last step is still wholly inside it, as
  /// the trigger's core tells without a closer look. False wherever it cannot tell.
  bool StaysInside(Near& near, const BodyNative& body, const btDbvtVolume& volume);
  /// The world pose of each of the body's colliders, worked out once a gathering.
  const std::vector<btTransform>& PartPoses(const BodyNative& body);
  /// After overlaps have been taken out of the list.
  void Reindex();

  btDbvt tree_;
  std::uint64_t revision_ = 1;  ///< Raised whenever a trigger is added, moved or removed.
  std::uint64_t step_ = 1;      ///< Raised at the end of each step.
  std::unordered_map<const BodyNative*, Reach> reaches_;
  std::vector<Overlap> overlaps_;
  std::unordered_map<Pair, std::size_t, PairHash> index_;  ///< Of each in `overlaps_`.
  std::vector<btTransform> partPoses_;
  bool partsPosed_ = false;  ///< `partPoses_` holds the poses of the body being gathered.
};

}  // namespace platform
