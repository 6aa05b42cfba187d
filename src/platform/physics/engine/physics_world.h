// One run's physics: keeps Bullet in step with the scene, and the scene with Bullet.
#pragma once

#include "platform/physics/engine/contact_tracker.h"
#include "platform/physics/engine/natives.h"
#include "platform/physics/engine/scenery_grid.h"
#include "platform/physics/engine/trigger_tracker.h"
#include "platform/physics/physics.h"
#include "platform/scene/system.h"

namespace platform {

/// Scenery lives in the broad phase only, outside Bullet's list of objects, which it walks several
/// times a step. So scenery costs nothing until something comes near it.
class PhysicsWorld : public System {
 public:
  PhysicsWorld();

  /// The collider is placed, or placed anew, before the next step or query.
  void Queue(ColliderNative& collider);
  void Remove(ColliderNative& collider);
  void Add(BodyNative& body);
  void Remove(BodyNative& body);
  void Add(ConfigurableJoint& joint) { joints_.push_back(&joint); }
  void Remove(ConfigurableJoint& joint);

  /// Brings Bullet up to date with everything that has changed in the scene.
  void Flush();
  /// The world itself is setting the transforms of its bodies.
  bool ShowingPoses() const { return showingPoses_; }
  btDbvtBroadphase& Broadphase() { return broadphase_; }
  /// Without a flush. `dynamicBodies` false leaves out the bodies that are not kinematic.
  std::optional<RaycastHit> Cast(Vec3 origin, Vec3 direction, float length,
                                 const QueryFilter& filter, bool dynamicBodies);
  /// The same for rays from several points, into the same number of `hits`. There is one length
  /// for all of them, or one for each.
  void CastEach(std::span<const Vec3> origins, Vec3 direction, std::span<const float> lengths,
                const QueryFilter& filter, bool dynamicBodies,
                std::span<std::optional<RaycastHit>> hits);

  void BeforeSteps() override;
  void Step() override;
  void AfterSteps() override;

 private:
  class Dynamics : public btDiscreteDynamicsWorld {
   public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void saveKinematicState(btScalar) override {}
    void updateAabbs() override;
    void createPredictiveContacts(btScalar seconds) override;
    void predictUnconstraintMotion(btScalar seconds) override;
  };

  static btDefaultCollisionConstructionInfo PoolSizes();
  void Place(ColliderNative& collider);
  void PlaceScenery(ColliderNative& collider);
  void Enter(BodyNative& body);
  void Leave(BodyNative& body);
  void Release(ConfigurableJoint& joint);
  /// Whether the body lies near enough to a change since the last step to be touched by it.
  bool NearChange(const BodyNative& body) const;
  int SubStepCount() const;
  void SubStep(float seconds);

  btDefaultCollisionConfiguration configuration_{PoolSizes()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  Dynamics dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  ContactTracker contacts_;
  TriggerTracker triggers_;
  SceneryGrid scenery_;  ///< The broad phase's scenery again, for rays.

  std::vector<Ref<Collider>> queue_;
  std::vector<BodyNative*> bodies_;
  std::vector<ConfigurableJoint*> joints_;
  float frameSeconds_ = 0;  ///< Game time in the frame that last moved the kinematic bodies.
  /// Where scenery or a body has gone, or scenery has come, since the last step. A body asleep
  /// there must wake, since what held it up may have gone, or something may now stand in it.
  std::vector<btDbvtVolume> changes_;
  bool showingPoses_ = false;
};

}  // namespace platform
