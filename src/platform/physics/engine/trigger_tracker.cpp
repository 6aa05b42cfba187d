#include "platform/physics/engine/trigger_tracker.h"

#include "platform/physics/engine/contact_tracker.h"

namespace platform {
namespace {

/// Metres that a body's reach extends beyond it on every side. A car at 50 m/s walks the tree again
/// every few steps; a slower one, less often.
constexpr float kReachMargin = 3;

/// Metres by which bounds must lie inside a box to be taken as inside without a closer look: far
/// beyond the rounding by which a part's own bounds, worked out in the box's space, may differ.
constexpr float kWholeSlack = 0.01f;

/// Whether the shape, at the pose, is a box that holds the whole of the bounds.
bool HoldsWhole(const btCollisionShape& shape, const btTransform& pose,
                const btDbvtVolume& bounds) {
  if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) {
    return false;
  }
  const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
  // The bounds lie within the ball through their corners, however the box is turned. Its middle
  // is found in the box's space; a NaN anywhere fails every test.
  const btVector3 middle = (bounds.Center() - pose.getOrigin()) * pose.getBasis();
  const btScalar reach = bounds.Extents().length() + kWholeSlack;
  for (int axis = 0; axis < 3; ++axis) {
    if (!(std::abs(middle[axis]) + reach <= half[axis])) {
      return false;
    }
  }
  return true;
}

/// A box of the world around the middle of a box shape that lies wholly inside it, with the slack
/// to spare; empty where there is none, or the shape is not a box.
btDbvtVolume CoreOf(const btCollisionShape& shape, const btTransform& pose) {
  btDbvtVolume core = btDbvtVolume::FromMM(btVector3(1, 1, 1), btVector3(-1, -1, -1));
  if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) {
    return core;
  }
  const btVector3 slack(kWholeSlack, kWholeSlack, kWholeSlack);
  const btVector3 half =
      static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin() - slack;
  if (!(half.x() > 0 && half.y() > 0 && half.z() > 0)) {
    return core;
  }
  // A world box of half size `reach` spans `reach * |basis|` along the shape's own axes. It starts
  // as the shape's half size turned into the world, and is scaled down until that span fits the
  // shape along every one of them; a box that is not turned keeps its whole size.
  const btMatrix3x3 turned = pose.getBasis().absolute();
  const btVector3 reach = turned * half;
  const btVector3 along = reach * turned;
  btScalar fit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    fit = std::min(fit, half[axis] / along[axis]);
  }
  if (!(fit > 0)) {
    return core;
  }
  return btDbvtVolume::FromCE(pose.getOrigin(), reach * fit);
}

btDbvtVolume VolumeOf(const btCollisionObject& object) {
  btVector3 low;
  btVector3 high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  return btDbvtVolume::FromMM(low, high);
}

}  // namespace

void TriggerTracker::Place(ColliderNative& trigger) {
  ++revision_;
  btDbvtVolume volume = VolumeOf(trigger.object);
  if (trigger.triggerLeaf) {
    tree_.update(trigger.triggerLeaf, volume);
  } else {
    trigger.triggerLeaf = tree_.insert(volume, &trigger);
  }
}

void TriggerTracker::Remove(ColliderNative& trigger) {
  if (trigger.triggerLeaf) {
    ++revision_;
    tree_.remove(std::exchange(trigger.triggerLeaf, nullptr));
    if (std::erase_if(overlaps_,
                      [&](const Overlap& overlap) { return overlap.trigger == &trigger; })) {
      Reindex();
    }
  }
}

void TriggerTracker::Forget(const BodyNative& body) {
  reaches_.erase(&body);
  if (std::erase_if(overlaps_, [&](const Overlap& overlap) { return overlap.body == &body; })) {
    Reindex();
  }
}

void TriggerTracker::Reindex() {
  index_.clear();
  for (std::size_t i = 0; i < overlaps_.size(); ++i) {
    index_[{overlaps_[i].trigger, overlaps_[i].body}] = i;
  }
}

void TriggerTracker::Gather(const BodyNative& body) {
  const btDbvtVolume volume = VolumeOf(body.body);
  partsPosed_ = false;
  Reach& reach = ReachOf(body, volume);
  for (Near& near : reach.triggers) {
    if (near.found != step_ && Intersect(near.trigger->triggerLeaf->volume, volume) &&
        (StaysInside(near, body, volume) || Test(*near.trigger, body, volume))) {
      near.found = step_;
    }
  }
}

bool TriggerTracker::StaysInside(Near& near, const BodyNative& body, const btDbvtVolume& volume) {
  if (!near.core.Contain(volume) || body.parts.empty()) {
    return false;
  }
  const bool indexed = near.overlap < overlaps_.size() &&
                       overlaps_[near.overlap].trigger == near.trigger &&
                       overlaps_[near.overlap].body == &body;
  if (!indexed) {
    const auto found = index_.find({near.trigger, &body});
    if (found == index_.end()) {
      return false;  // It is new, and the part that came in first is yet to be found.
    }
    near.overlap = found->second;
  }
  Overlap& known = overlaps_[near.overlap];
  if (!known.seen && near.trigger->owner.transform().IsWithin(body.owner.transform())) {
    return false;
  }
  // Every part lies in the core, and so in the box: the first of them shows it to a closer look.
  known.seen = true;
  return true;
}

TriggerTracker::Reach& TriggerTracker::ReachOf(const BodyNative& body, const btDbvtVolume& volume) {
  Reach& reach = reaches_[&body];
  if (reach.revision == revision_ && reach.volume.Contain(volume)) {
    return reach;
  }
  struct Collector : btDbvt::ICollide {
    std::vector<Near>& found;

    explicit Collector(std::vector<Near>& into) : found(into) {}
    void Process(const btDbvtNode* leaf) override {
      const auto& trigger = *static_cast<const ColliderNative*>(leaf->data);
      found.push_back({.trigger = &trigger,
                       .core = CoreOf(*trigger.geometry->shape, trigger.WorldTransform())});
    }
  };
  reach.volume = volume;
  reach.volume.Expand(btVector3(kReachMargin, kReachMargin, kReachMargin));
  reach.revision = revision_;
  reach.triggers.clear();
  Collector collector(reach.triggers);
  tree_.collideTV(tree_.m_root, reach.volume, collector);
  return reach;
}

bool TriggerTracker::Test(const ColliderNative& trigger, const BodyNative& body,
                          const btDbvtVolume& volume) {
  const auto found = index_.find({&trigger, &body});
  Overlap* known = found != index_.end() ? &overlaps_[found->second] : nullptr;
  if (known && known->seen) {
    return true;
  }
  if (trigger.owner.transform().IsWithin(body.owner.transform())) {
    return false;
  }
  const btTransform pose = trigger.WorldTransform();
  const auto enter = [&](const ColliderNative& part) {
    if (known) {
      known->seen = true;
    } else {
      index_[{&trigger, &body}] = overlaps_.size();
      overlaps_.push_back({&trigger, &body, part.owner});
    }
    return true;
  };
  // Then every part is inside, the first of them too.
  if (!body.parts.empty() && HoldsWhole(*trigger.geometry->shape, pose, volume)) {
    return enter(*body.parts.front());
  }
  const std::vector<btTransform>& partPoses = PartPoses(body);
  for (std::size_t i = 0; i < body.parts.size(); ++i) {
    const ColliderNative* part = body.parts[i];
    if (ConvexOverlap(*trigger.geometry->shape, pose, *part->geometry->shape, partPoses[i])) {
      return enter(*part);
    }
  }
  return false;
}

const std::vector<btTransform>& TriggerTracker::PartPoses(const BodyNative& body) {
  if (!std::exchange(partsPosed_, true)) {
    partPoses_.clear();
    for (const ColliderNative* part : body.parts) {
      partPoses_.push_back(part->WorldTransform());
    }
  }
  return partPoses_;
}

void TriggerTracker::Report() {
  struct Event {
    Ref<Collider> trigger;
    Ref<Collider> part;
    void (Component::*callback)(Collider&);
  };
  std::vector<Event> events;
  for (Overlap& overlap : overlaps_) {
    if (!std::exchange(overlap.reported, true)) {
      events.push_back({overlap.trigger->owner, overlap.part, &Component::OnTriggerEnter});
    }
  }
  for (const Overlap& overlap : overlaps_) {
    if (!overlap.seen) {
      events.push_back({overlap.trigger->owner, overlap.part, &Component::OnTriggerExit});
    }
  }
  if (std::erase_if(overlaps_, [](const Overlap& overlap) { return !overlap.seen; })) {
    Reindex();
  }
  for (Overlap& overlap : overlaps_) {
    overlap.seen = false;
  }
  ++step_;

  for (const Event& event : events) {
    // An earlier callback may have hidden either side.
    if (event.trigger && event.trigger->Running() && event.part && event.part->Running()) {
      NotifyAround(event.part, [&](Component& each) { (each.*event.callback)(*event.trigger); });
      NotifyAround(event.trigger, [&](Component& each) { (each.*event.callback)(*event.part); });
    }
  }
}

}  // namespace platform
