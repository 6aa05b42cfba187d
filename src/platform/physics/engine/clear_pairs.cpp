#include "platform/physics/engine/clear_pairs.h"

#include "platform/physics/engine/natives.h"

namespace platform {
namespace {

/// Metres by which each part's box must overlap the scenery's, and by which it is widened when
/// the scenery looks under it: far beyond the rounding by which these boxes may differ from those
/// that Bullet works out.
constexpr float kClearSlack = 0.05f;

/// The scenery's survey, if it is a mesh or the ground that has one.
const SurveyedShape* SurveyOf(const btCollisionObject& object) {
  if (BodyOf(object) || !object.getCollisionShape()->isConcave()) {
    return nullptr;
  }
  const ColliderNative& collider = ColliderOf(object, 0);
  return collider.geometry ? collider.geometry->survey : nullptr;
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
  if (manifolds.size() != parts.getNumChildShapes()) {
    return false;
  }
  for (int i = 0; i < manifolds.size(); ++i) {
    if (manifolds[i]->getNumContacts() != 0) {
      return false;
    }
  }
  const btVector3 slack(kClearSlack, kClearSlack, kClearSlack);
  btVector3 sceneryLow;
  btVector3 sceneryHigh;
  scenery.getCollisionShape()->getAabb(scenery.getWorldTransform(), sceneryLow, sceneryHigh);
  const btTransform toScenery = scenery.getWorldTransform().inverse();
  for (int i = 0; i < parts.getNumChildShapes(); ++i) {
    const btCollisionShape& part = *parts.getChildShape(i);
    const btTransform pose = body.getWorldTransform() * parts.getChildTransform(i);
    btVector3 low;
    btVector3 high;
    part.getAabb(pose, low, high);
    // A part that has left the scenery's box would lose its handler.
    if (!TestAabbAgainstAabb2(low + slack, high - slack, sceneryLow, sceneryHigh)) {
      return false;
    }
    part.getAabb(toScenery * pose, low, high);
    if (!survey.ClearUnder(low - slack, high + slack)) {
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
