/*
 * Turns the contacts that Bullet holds into callbacks on both sides of each touching pair.
 * `Gather` may run several times and adds each pair once to `current_`. `Report` then compares
 * that list with `previous_` to choose between enter, stay and exit, and leaves it as the
 * `previous_` of the next report.
 */
#include "platform/physics/engine/contact_tracker.h"

namespace platform {
namespace {

constexpr float kTouchingGap = 0.005f;  ///< Metres.

Vec3 ApproachVelocity(const btCollisionObject& object) {
  const BodyNative* body = BodyOf(object);
  return body ? body->approachVelocity : Vec3();
}

/// The points at which the two really touch, the hardest first.
std::vector<const btManifoldPoint*> TouchingPoints(const btPersistentManifold& manifold) {
  std::vector<const btManifoldPoint*> points;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    // Bullet also keeps points that are still apart: a gap of 0.02 with no impulse is dropped, but
    // the same gap counts once an impulse has pushed there.
    if (point.getDistance() < kTouchingGap || point.getAppliedImpulse() > 0) {
      points.push_back(&point);
    }
  }
  std::ranges::stable_sort(points, std::greater(), &btManifoldPoint::getAppliedImpulse);
  return points;
}

}  // namespace

void NotifyAround(Ref<Collider> collider, const std::function<void(Component&)>& call) {
  if (!collider) {
    return;
  }
  GameObject& object = collider->gameObject();
  const Ref<Rigidbody> body = collider->Body();
  object.Notify(call);
  // A body on the collider's own object has been told by the call above.
  if (body && &body->gameObject() != &object) {
    body->gameObject().Notify(call);
  }
}

// Matches a pair in either order, so a swap of the two sides between steps gives no false exit and
// enter.
const ContactTracker::Touch* ContactTracker::Find(const std::vector<Touch>& touches,
                                                  Ref<Collider> a, Ref<Collider> b) {
  const auto found = std::ranges::find_if(touches, [&](const Touch& touch) {
    return (touch.a.Id() == a.Id() && touch.b.Id() == b.Id()) ||
           (touch.a.Id() == b.Id() && touch.b.Id() == a.Id());
  });
  return found == touches.end() ? nullptr : &*found;
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const std::vector<const btManifoldPoint*> points = TouchingPoints(manifold);
    if (points.empty()) {
      continue;
    }
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    // The hardest point decides which part's collider stands for each side.
    Touch touch{.a = ColliderOf(a, points.front()->m_index0).owner,
                .b = ColliderOf(b, points.front()->m_index1).owner,
                .relativeVelocity = ApproachVelocity(b) - ApproachVelocity(a),
                .asleep = !a.isActive() && !b.isActive()};
    // The first touch gathered wins, so its velocity and points are those reported.
    if (Find(current_, touch.a, touch.b)) {
      continue;
    }
    for (const btManifoldPoint* point : points) {
      touch.contacts.push_back(
          {FromBullet(point->m_positionWorldOnA), FromBullet(point->m_normalWorldOnB)});
    }
    current_.push_back(std::move(touch));
  }
}

void ContactTracker::Send(const Touch& touch, Callback callback) {
  if (!touch.a || !touch.b) {
    return;
  }
  Collision collision{touch.b, touch.b->Body(), touch.relativeVelocity, touch.contacts};
  const auto call = [&](Component& component) { (component.*callback)(collision); };
  NotifyAround(touch.a, call);

  collision.collider = touch.a;
  collision.rigidbody = touch.a->Body();
  // What `a` sees as -10 along an axis, `b` sees as 10.
  collision.relativeVelocity *= -1;
  for (ContactPoint& contact : collision.contacts) {
    contact.normal *= -1;
  }
  NotifyAround(touch.b, call);
}

void ContactTracker::Report() {
  for (const Touch& touch : current_) {
    if (!Find(previous_, touch.a, touch.b)) {
      Send(touch, &Component::OnCollisionEnter);
    } else if (!touch.asleep) {
      // A sleeping pair gets no stay, yet remains in `current_`, so no exit is sent either.
      Send(touch, &Component::OnCollisionStay);
    }
  }
  for (Touch& touch : previous_) {
    if (!Find(current_, touch.a, touch.b)) {
      // The velocity stays as it was when the pair was last gathered.
      touch.contacts.clear();
      Send(touch, &Component::OnCollisionExit);
    }
  }
  previous_.swap(current_);
  current_.clear();
}

}  // namespace platform
