#include "platform/physics/engine/clear_pairs.h"

#include "platform/physics/engine/natives.h"

namespace platform {
namespace {

/// Metres by which each part must overlap the scenery's box, and by which the body's box is
/// widened when the scenery looks under it: far beyond the rounding by which these may differ
/// from what Bullet works out.
constexpr float kClearSlack = 0.005f;
/// Metres by which a body's box is widened, across and up and down, when a clear space is looked
/// for around it: room for a car to move in for several parts of a step.
constexpr float kRoomAcross = 2;
constexpr float kRoomUp = 0.1f;
/// Metres by which a body's box must lie inside a clear space: far beyond the rounding by which
/// the two may move differently into the scenery's space.
constexpr float kRoomSlack = 0.01f;

/// The scenery's survey, if it is a mesh or the ground that has one.
const SurveyedShape* SurveyOf(const btCollisionObject& object) {
  if (BodyOf(object) || !object.getCollisionShape()->isConcave()) {
    return nullptr;
  }
  const ColliderNative& collider = ColliderOf(object, 0);
  return collider.geometry ? collider.geometry->survey : nullptr;
}

/// Whether the box lies wholly inside the other; false for a box that is not a number.
bool Inside(const btVector3& low, const btVector3& high, const btVector3& outerLow,
            const btVector3& outerHigh) {
  return outerLow.x() <= low.x() && outerLow.y() <= low.y() && outerLow.z() <= low.z() &&
         high.x() <= outerHigh.x() && high.y() <= outerHigh.y() && high.z() <= outerHigh.z();
}

/// The body's clear space in that scenery, or null.
BodyNative::ClearSpace* ClearSpaceIn(BodyNative& body, int scenery) {
  for (BodyNative::ClearSpace& space : body.clearSpaces) {
    if (space.scenery == scenery) {
      return &space;
    }
  }
  return nullptr;
}

/// Looks for a clear space in the scenery around the body's box, for later parts of the step.
/// The scenery looks under a box as it looks under any: a box inside one it finds clear is clear.
void MakeRoom(BodyNative& body, int scenery, const btBroadphaseProxy& proxy,
              const btTransform& toScenery, btScalar margin, const SurveyedShape& survey) {
  const btVector3 room(kRoomAcross, kRoomUp, kRoomAcross);
  btVector3 low;
  btVector3 high;
  btTransformAabb(proxy.m_aabbMin - room, proxy.m_aabbMax + room, margin, toScenery, low, high);
  if (!survey.ClearUnder(low, high)) {
    return;
  }
  BodyNative::ClearSpace* space = ClearSpaceIn(body, scenery);
  if (!space) {
    space = &body.clearSpaces[body.nextClearSpace];
    body.nextClearSpace = (body.nextClearSpace + 1) % body.clearSpaces.size();
  }
  const btVector3 slack(kRoomSlack, kRoomSlack, kRoomSlack);
  *space = {scenery, proxy.m_aabbMin - room + slack, proxy.m_aabbMax + room - slack};
}

/// Whether each part's box lies clear of the scenery's, so that Bullet, with no handler for any
/// part yet, would give none one.
bool StaysApart(const btCollisionObject& body, const btCompoundShape& parts,
                const btCollisionObject& scenery) {
  // Scenery stands still, so the broad phase holds the box of its shape where it stands.
  const btVector3& sceneryLow = scenery.getBroadphaseHandle()->m_aabbMin;
  const btVector3& sceneryHigh = scenery.getBroadphaseHandle()->m_aabbMax;
  const btVector3 slack(kClearSlack, kClearSlack, kClearSlack);
  // The body's box in the broad phase holds every part's, with Bullet's contact threshold to spare.
  const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
  if (!TestAabbAgainstAabb2(proxy.m_aabbMin - slack, proxy.m_aabbMax + slack, sceneryLow,
                            sceneryHigh)) {
    return true;
  }
  for (int i = 0; i < parts.getNumChildShapes(); ++i) {
    const btCollisionShape& part = *parts.getChildShape(i);
    const btTransform& onBody = parts.getChildTransform(i);
    btVector3 low;
    btVector3 high;
    part.getAabb(body.getWorldTransform() * onBody, low, high);
    low -= slack;
    high += slack;
    // Not a number anywhere overlaps nothing, in this test as in Bullet's, and is left to it.
    if (!(low.x() <= high.x() && low.y() <= high.y() && low.z() <= high.z()) ||
        TestAabbAgainstAabb2(low, high, sceneryLow, sceneryHigh)) {
      return false;
    }
  }
  return true;
}

/// Whether Bullet's handling of the body and the scenery would, in this part of a step, find
/// nothing and change nothing.
bool StaysClear(btCollisionAlgorithm& handler, const btCollisionObject& body,
                const btCollisionObject& scenery, const SurveyedShape& survey) {
  if (body.getCollisionShape()->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
    return false;
  }
  const auto& parts = static_cast<const btCompoundShape&>(*body.getCollisionShape());
  // One for each part that has its handler: a part without one would be given one.
  static btManifoldArray manifolds;
  manifolds.resize(0);
  handler.getAllContactManifolds(manifolds);
  if (manifolds.size() == 0) {
    return StaysApart(body, parts, scenery);
  }
  if (manifolds.size() != parts.getNumChildShapes()) {
    return false;
  }
  for (int i = 0; i < manifolds.size(); ++i) {
    if (manifolds[i]->getNumContacts() != 0) {
      return false;
    }
  }
  const btVector3 slack(kClearSlack, kClearSlack, kClearSlack);
  // A part whose box has left the scenery's would lose its handler.
  const btBroadphaseProxy& sceneryProxy = *scenery.getBroadphaseHandle();
  const btVector3& sceneryLow = sceneryProxy.m_aabbMin;
  const btVector3& sceneryHigh = sceneryProxy.m_aabbMax;
  btVector3 low;
  btVector3 high;
  for (int i = 0; i < parts.getNumChildShapes(); ++i) {
    const btCollisionShape& part = *parts.getChildShape(i);
    const btTransform& onBody = parts.getChildTransform(i);
    if (part.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // However a box is turned, its own box reaches at least its least half size from its middle.
      const btVector3 half = static_cast<const btBoxShape&>(part).getHalfExtentsWithMargin();
      const btScalar least = half[half.minAxis()] - kClearSlack;
      const btVector3 reach(least, least, least);
      const btVector3 middle = body.getWorldTransform() * onBody.getOrigin();
      if (!(least > 0) ||
          !TestAabbAgainstAabb2(middle - reach, middle + reach, sceneryLow, sceneryHigh)) {
        return false;
      }
      continue;
    }
    part.getAabb(body.getWorldTransform() * onBody, low, high);
    if (!TestAabbAgainstAabb2(low + slack, high - slack, sceneryLow, sceneryHigh)) {
      return false;
    }
  }
  // Every part lies within the body's box in the broad phase, as Bullet worked it out for this
  // part of the step. That box reaches a little beyond the parts, so where it is not clear, each
  // part is looked under as Bullet would look: in the scenery's space, widened by its margin.
  const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
  BodyNative& native = *BodyOf(body);
  const int sceneryId = sceneryProxy.m_uniqueId;
  if (const BodyNative::ClearSpace* space = ClearSpaceIn(native, sceneryId);
      space && Inside(proxy.m_aabbMin, proxy.m_aabbMax, space->low, space->high)) {
    return true;
  }
  const btTransform toScenery = scenery.getWorldTransform().inverse();
  const btScalar margin = scenery.getCollisionShape()->getMargin() + kClearSlack;
  const btVector3 widening(margin, margin, margin);
  btTransformAabb(proxy.m_aabbMin, proxy.m_aabbMax, margin, toScenery, low, high);
  if (survey.ClearUnder(low, high)) {
    MakeRoom(native, sceneryId, proxy, toScenery, margin, survey);
    return true;
  }
  for (int i = 0; i < parts.getNumChildShapes(); ++i) {
    parts.getChildShape(i)->getAabb(
        toScenery * (body.getWorldTransform() * parts.getChildTransform(i)), low, high);
    if (!survey.ClearUnder(low - widening, high + widening)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void CollideUnlessClear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                        const btDispatcherInfo& info) {
  if (pair.m_algorithm) {
    const auto& first = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool firstIsBody = BodyOf(first) != nullptr;
    const btCollisionObject& body = firstIsBody ? first : second;
    const btCollisionObject& scenery = firstIsBody ? second : first;
    const SurveyedShape* survey = BodyOf(body) ? SurveyOf(scenery) : nullptr;
    if (survey && StaysClear(*pair.m_algorithm, body, scenery, *survey)) {
      return;
    }
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace platform
