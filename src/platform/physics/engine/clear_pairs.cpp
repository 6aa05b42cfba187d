#include "platform/physics/engine/clear_pairs.h"

#include "platform/physics/engine/natives.h"

namespace platform {
namespace {

/// Metres by which each part must overlap the scenery's box, and by which the body's box is
/// widened when the scenery looks under it: far beyond the rounding by which these may differ
/// from what Bullet works out.
constexpr float kClearSlack = 0.005f;

/// The scenery's survey, if it is a mesh or the ground that has one.
const SurveyedShape* SurveyOf(const btCollisionObject& object) {
  if (BodyOf(object) || !object.getCollisionShape()->isConcave()) {
    return nullptr;
  }
  const ColliderNative& collider = ColliderOf(object, 0);
  return collider.geometry ? collider.geometry->survey : nullptr;
}

/// Whether each part's box lies clear of the scenery's, so that Bullet, with no handler for any
/// part yet, would give none one.
bool StaysApart(const btCollisionObject& body, const btCompoundShape& parts,
                const btCollisionObject& scenery) {
  btVector3 sceneryLow;
  btVector3 sceneryHigh;
  scenery.getCollisionShape()->getAabb(scenery.getWorldTransform(), sceneryLow, sceneryHigh);
  const btVector3 slack(kClearSlack, kClearSlack, kClearSlack);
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
  btVector3 sceneryLow;
  btVector3 sceneryHigh;
  scenery.getCollisionShape()->getAabb(scenery.getWorldTransform(), sceneryLow, sceneryHigh);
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
  const btTransform toScenery = scenery.getWorldTransform().inverse();
  const btScalar margin = scenery.getCollisionShape()->getMargin() + kClearSlack;
  const btVector3 widening(margin, margin, margin);
  const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
  btTransformAabb(proxy.m_aabbMin, proxy.m_aabbMax, margin, toScenery, low, high);
  if (survey.ClearUnder(low, high)) {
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
