#include "platform/physics/engine/physics_world.h"

#include <algorithm>
#include <limits>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/engine/clear_pairs.h"
#include "platform/physics/engine/wheel_solver.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr int kMinSubSteps = 2;
constexpr int kMaxSubSteps = 10;
constexpr float kSubStepTravel = 0.45f;  ///< Metres; less than half a car's hull in any direction.
constexpr float kKinematicSlack = 2;     ///< Metres it may move before the broad phase is told.
/// Metres around a body's box within which a change may touch it: far more than the gap at which
/// Bullet keeps a contact.
constexpr float kChangeSlack = 0.1f;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
/// Contacts and pair handlers kept ready. Bullet's 4,096 each fill 4 MB; a busy street needs a few
/// hundred, and any more come from the heap.
constexpr int kPooledContacts = 1024;
/// Of a moving body's half size, by which the broad phase stretches its box ahead of it. Without
/// it, a car that moves more than 5 cm in a step looks for new neighbours all over the scenery.
constexpr float kBoxLead = 1;
constexpr float kFloorFace = 0.6f;   ///< The least cosine of a face that is ground, not wall.
constexpr float kKerbHeight = 0.3f;  ///< Metres: the tallest face that a car takes for a kerb.

/// A face no taller than a kerb, steeper than a road but no wall: the bevel at a kerb's edge.
bool IsBevel(const btTriangleShape& triangle, const btTransform& place, const btVector3& face) {
  if (face.y() <= kFloorFace || face.y() >= kSteepestRoad) {
    return false;
  }
  btScalar low = std::numeric_limits<btScalar>::max();
  btScalar high = std::numeric_limits<btScalar>::lowest();
  for (const btVector3& corner : triangle.m_vertices1) {
    const btScalar y = (place * corner).y();
    low = std::min(low, y);
    high = std::max(high, y);
  }
  return high - low < kKerbHeight;
}

/// Gives each new contact the friction and bounce of its two colliders, and keeps a hull that
/// slides over a mesh from catching on the seams between triangles.
bool AdjustContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int childA,
                   const btCollisionObjectWrapper* b, int, int childB) {
  static const PhysicsMaterial kDefault;
  const auto materialOf = [](const btCollisionObjectWrapper* side, int child) -> const auto& {
    const PhysicsMaterialPtr& own = ColliderOf(*side->getCollisionObject(), child).owner.material;
    return own ? *own : kDefault;
  };
  const PhysicsMaterial& first = materialOf(a, childA);
  const PhysicsMaterial& second = materialOf(b, childB);
  contact.m_combinedFriction = first.friction * second.friction;
  contact.m_combinedRestitution = std::max(first.bounciness, second.bounciness);

  if (b->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    const auto& triangle = *static_cast<const btTriangleShape*>(b->getCollisionShape());
    btVector3 face;
    triangle.calcNormal(face);
    face = b->getWorldTransform().getBasis() * face;
    const btVector3 toBody =
        a->getCollisionObject()->getWorldTransform().getOrigin() - contact.m_positionWorldOnB;
    face *= face.dot(toBody) < 0 ? -1 : 1;
    // The edge of a steep face is a real edge: a kerb, or the end of a wall.
    if (face.y() > kFloorFace || face.dot(contact.m_normalWorldOnB) > 0.7f) {
      contact.m_normalWorldOnB = face;
    }
    // A car's body that scrapes a kerb's bevel is lifted over it, as its wheels are. Held off
    // along the face, it would be thrown at the speed at which the face rises under it.
    const BodyNative* car = BodyOf(*a->getCollisionObject());
    if (car && !car->wheels.empty() && IsBevel(triangle, b->getWorldTransform(), face)) {
      contact.m_normalWorldOnB = btVector3(0, 1, 0);
    }
  }
  return true;
}

}  // namespace

void PhysicsWorld::Dynamics::updateAabbs() {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* object = m_collisionObjects[i];
    if (!object->isKinematicObject()) {
      if (object->isActive()) {
        updateSingleAabb(object);
      }
      continue;
    }
    btVector3 low;
    btVector3 high;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), low, high);
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    const btDbvtVolume known = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    if (!known.Contain(btDbvtVolume::FromMM(low, high))) {
      const btVector3 slack(kKinematicSlack, kKinematicSlack, kKinematicSlack);
      getBroadphase()->setAabb(proxy, low - slack, high + slack, getDispatcher());
    }
  }
}

void PhysicsWorld::Dynamics::createPredictiveContacts(btScalar seconds) {
  // Bullet works out where every moving body is heading, to sweep ahead of those that may move
  // further in a step than their threshold. Without a threshold, all that is left of its work is
  // to ready each body's share of the step.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    if (m_nonStaticRigidBodies[i]->getCcdMotionThreshold() != 0) {
      btDiscreteDynamicsWorld::createPredictiveContacts(seconds);
      return;
    }
  }
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    m_nonStaticRigidBodies[i]->setHitFraction(1);
  }
}

void PhysicsWorld::Dynamics::predictUnconstraintMotion(btScalar seconds) {
  // As Bullet does, but without its damping where both of a body's rates are 0: it would multiply
  // each velocity by exactly 1. Each body applies its own drag, and no body here is made with
  // Bullet's additional damping.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.isStaticOrKinematicObject()) {
      continue;
    }
    if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0) {
      body.applyDamping(seconds);
    }
    body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
  }
}

btDefaultCollisionConstructionInfo PhysicsWorld::PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return sizes;
}

PhysicsWorld::PhysicsWorld() {
  dynamics_.setGravity(btVector3(0, 0, 0));  // Each body applies its own, ahead of its tyres.
  broadphase_.m_fupdates = 0;                // Rebalance one leaf of the scenery a step, not 1 %.
  broadphase_.setVelocityPrediction(kBoxLead);
  dispatcher_.setNearCallback(CollideUnlessClear);
  gContactAddedCallback = AdjustContact;
}

void PhysicsWorld::Queue(ColliderNative& collider) {
  if (!std::exchange(collider.queued, true)) {
    queue_.push_back(collider.owner);
  }
}

void PhysicsWorld::Remove(ColliderNative& collider) {
  if (BodyNative* body = std::exchange(collider.body, nullptr)) {
    std::erase(body->parts, &collider);
    body->assembled = false;
  }
  if (btBroadphaseProxy* proxy = collider.object.getBroadphaseHandle()) {
    changes_.push_back(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax));
    broadphase_.destroyProxy(proxy, &dispatcher_);
    collider.object.setBroadphaseHandle(nullptr);
    scenery_.Remove(collider);
  }
  triggers_.Remove(collider);
}

void PhysicsWorld::Add(BodyNative& body) {
  bodies_.push_back(&body);
  body.assembled = false;
  // A body may be added to something that was scenery until now.
  for (const Ref<Collider>& collider : body.owner.gameObject().GetAllInChildren<Collider>()) {
    Queue(collider->Native());
  }
}

void PhysicsWorld::Remove(BodyNative& body) {
  Leave(body);
  std::erase(bodies_, &body);
  triggers_.Forget(body);
  for (ColliderNative* part : std::exchange(body.parts, {})) {
    part->body = nullptr;
    Queue(*part);
  }
}

void PhysicsWorld::Remove(ConfigurableJoint& joint) {
  Release(joint);
  std::erase(joints_, &joint);
}

void PhysicsWorld::Release(ConfigurableJoint& joint) {
  if (const auto constraint = std::move(joint.Native().constraint)) {
    dynamics_.removeConstraint(constraint.get());
  }
}

void PhysicsWorld::Enter(BodyNative& body) {
  Leave(body);
  body.Assemble();
  dynamics_.addRigidBody(&body.body,
                         body.Dynamic() ? kDynamicGroup : btBroadphaseProxy::KinematicFilter,
                         body.Dynamic() ? btBroadphaseProxy::AllFilter : kDynamicGroup);
  body.inWorld = true;
}

void PhysicsWorld::Leave(BodyNative& body) {
  if (!std::exchange(body.inWorld, false)) {
    return;
  }
  for (ConfigurableJoint* joint : joints_) {
    const auto& held = joint->Native().constraint;
    if (held && (&held->getRigidBodyA() == &body.body || &held->getRigidBodyB() == &body.body)) {
      Release(*joint);
    }
  }
  if (const btBroadphaseProxy* proxy = body.body.getBroadphaseHandle()) {
    changes_.push_back(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax));
  }
  dynamics_.removeRigidBody(&body.body);
}

void PhysicsWorld::Place(ColliderNative& collider) {
  const Collider& owner = collider.owner;
  const Ref<Rigidbody> carrier = owner.gameObject().GetInParents<Rigidbody>();
  BodyNative* body =
      !owner.isTrigger && carrier && carrier->Running() ? &carrier->Native() : nullptr;
  // A trigger that only moves keeps track of who is inside it.
  if (!owner.isTrigger || !collider.triggerLeaf) {
    Remove(collider);
  }
  collider.EnsureShape(owner.isTrigger || (body && body->Dynamic()));
  if (!collider.geometry->shape) {
    Remove(collider);
    return;
  }
  if (body) {
    collider.body = body;
    body->parts.push_back(&collider);
    body->assembled = false;
    return;
  }

  const Pose pose = owner.transform().GetPose();
  collider.object.setCollisionShape(collider.geometry->shape.get());
  collider.object.setWorldTransform(
      ToBullet({pose.position + pose.rotation * collider.geometry->center, pose.rotation}));
  if (owner.isTrigger) {
    triggers_.Place(collider);
  } else {
    PlaceScenery(collider);
  }
}

void PhysicsWorld::PlaceScenery(ColliderNative& collider) {
  collider.clearReaches.reset();
  btCollisionObject& object = collider.object;
  object.setUserPointer(&collider);
  object.forceActivationState(ISLAND_SLEEPING);
  btVector3 low;
  btVector3 high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  object.setBroadphaseHandle(
      broadphase_.createProxy(low, high, object.getCollisionShape()->getShapeType(), &object,
                              btBroadphaseProxy::StaticFilter, kDynamicGroup, &dispatcher_));
  scenery_.Add(collider, low, high);
  changes_.push_back(btDbvtVolume::FromMM(low, high));
}

void PhysicsWorld::Flush() {
  for (const Ref<Collider>& collider : std::exchange(queue_, {})) {
    if (collider) {
      collider->Native().queued = false;
      if (collider->Running()) {
        Place(collider->Native());
      }
    }
  }
  for (BodyNative* body : bodies_) {
    body->Sync();
    if (!body->assembled) {
      Enter(*body);
    }
  }
}

void PhysicsWorld::BeforeSteps() {
  for (BodyNative* body : bodies_) {
    if (body->Dynamic() || !body->inWorld) {
      continue;
    }
    if (body->MeasureMotion(frameSeconds_)) {
      body->movedInSteps = false;
    } else if (!body->movedInSteps) {
      body->Halt();
    }
  }
}

int PhysicsWorld::SubStepCount() const {
  float fastest = 0;
  for (const BodyNative* body : bodies_) {
    if (body->Dynamic()) {
      fastest = std::max(fastest, body->body.getLinearVelocity().length());
    }
  }
  const float wanted = std::ceil(fastest * Time::kFixedStep / kSubStepTravel);
  return static_cast<int>(Clamp(wanted, kMinSubSteps, kMaxSubSteps));
}

bool PhysicsWorld::NearChange(const BodyNative& body) const {
  if (changes_.empty()) {
    return false;
  }
  const btBroadphaseProxy* proxy = body.body.getBroadphaseHandle();
  if (!proxy) {
    return true;  // Not in the world yet: where it lies is not known.
  }
  const btVector3 slack(kChangeSlack, kChangeSlack, kChangeSlack);
  const btDbvtVolume near =
      btDbvtVolume::FromMM(proxy->m_aabbMin - slack, proxy->m_aabbMax + slack);
  return std::ranges::any_of(changes_,
                             [&near](const btDbvtVolume& box) { return Intersect(near, box); });
}

void PhysicsWorld::Step() {
  Flush();
  for (ConfigurableJoint* joint : joints_) {
    if (!joint->Native().constraint) {
      BuildConstraint(*joint);
      if (joint->Native().constraint) {
        dynamics_.addConstraint(joint->Native().constraint.get(), true);
      }
    }
  }
  for (BodyNative* body : bodies_) {
    if (body->Dynamic()) {
      body->previous = body->GetPose();
      WheelSolver::BeginStep(*body);
      if (NearChange(*body)) {
        body->body.activate();
      }
    } else if (body->MeasureMotion(Time::kFixedStep)) {
      body->movedInSteps = true;
    } else if (std::exchange(body->movedInSteps, false)) {
      body->Halt();
    }
  }
  changes_.clear();

  const int subSteps = SubStepCount();
  for (int i = 0; i < subSteps; ++i) {
    SubStep(Time::kFixedStep / static_cast<float>(subSteps));
  }
  for (BodyNative* body : bodies_) {
    body->force = {};
    body->torque = {};
  }
  contacts_.Report();
  triggers_.Report();
}

void PhysicsWorld::SubStep(float seconds) {
  for (BodyNative* body : bodies_) {
    if (body->Dynamic() && body->body.isActive()) {
      body->Accelerate(seconds);
      if (!body->wheels.empty()) {
        WheelSolver(*this, *body, seconds).Solve();
      }
    }
    body->approachVelocity = FromBullet(body->body.getLinearVelocity());
  }
  dynamics_.stepSimulation(seconds, 0);
  contacts_.Gather(dispatcher_);
  for (BodyNative* body : bodies_) {
    if (body->Dynamic()) {
      triggers_.Gather(*body);
    }
  }
}

void PhysicsWorld::AfterSteps() {
  frameSeconds_ = Time::Delta();
  const float fraction = Time::StepFraction();
  showingPoses_ = true;
  for (BodyNative* body : bodies_) {
    if (!body->Dynamic() || !body->inWorld) {
      continue;
    }
    body->Sync();
    const bool asleep = !body->body.isActive();
    if (std::exchange(body->shownAsleep, asleep) && asleep) {
      continue;
    }
    const Pose now = body->GetPose();
    Transform& transform = body->owner.transform();
    transform.SetPose(Mix(body->previous.position, now.position, fraction),
                      glm::normalize(Mix(body->previous.rotation, now.rotation, fraction)));
    transform.Matrix();  // Only a pose that has been read reports its next change.
  }
  showingPoses_ = false;
}

}  // namespace platform
