/*
 * Runs small scenes of bodies, colliders, triggers, joints and queries, and compares them with
 * figures that can be worked out by hand. A test builds its scene with the fixture's helpers, lets
 * frames pass, and then reads positions, velocities or the list of events that a witness component
 * has noted. Where one test plays several scenes in turn, it destroys each and waits briefly
 * before the next, so that their bodies don't meet.
 */
#include "platform/physics/physics.h"

#include <set>

#include "platform/physics/collision.h"
#include "platform/physics/engine/natives.h"
#include "platform/physics/joint.h"
#include "platform/physics/terrain_collider.h"
#include "support/fixtures.h"

namespace test {
namespace {

// Notes each contact as a word and the other object's name, in the order of arrival. Tests compare
// the whole list, so a repeated, missing or misplaced event fails as surely as a wrong one.
struct Witness : Component {
  std::vector<std::string> events;
  Collision firstHit;
  std::function<void(Collider&)> onEnter;

  void OnTriggerEnter(Collider& other) override {
    events.push_back("in " + other.gameObject().name);
    // The event is noted before the reaction runs, so whatever the reaction sets off comes later
    // in the list.
    if (onEnter) {
      onEnter(other);
    }
  }
  void OnTriggerExit(Collider& other) override {
    events.push_back("out " + other.gameObject().name);
  }
  void OnCollisionEnter(const Collision& collision) override {
    // The collision is kept only while the list is empty, so an earlier event of any kind, even a
    // trigger's, stops it from being stored. Clearing the list lets the next one in.
    firstHit = events.empty() ? collision : firstHit;
    events.push_back("hit " + collision.gameObject().name);
  }
  void OnCollisionExit(const Collision& collision) override {
    events.push_back("left " + collision.gameObject().name);
  }
};

using Events = std::vector<std::string>;

class PhysicsTest : public RuntimeTest {
 protected:
  static BoxCollider& Box(const char* name, Vec3 position, Vec3 size = Vec3(1)) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    return object.Add<BoxCollider>(size);
  }
  // The box is 2 m thick with its middle at y = -1, which puts its top at y = 0. A crate 1 m high
  // therefore rests with its position at y = 0.5.
  static BoxCollider& Floor() { return Box("floor", {0, -1, 0}, {100, 2, 100}); }
  static Rigidbody& Crate(Vec3 position, bool gravity = true) {
    Rigidbody& body = Box("crate", position).gameObject().Add<Rigidbody>(10);
    body.useGravity = gravity;
    return body;
  }
};

TEST_F(PhysicsTest, ABodyLandsSleepsAndFallsOnWhenTheFloorIsHidden) {
  BoxCollider& floor = Floor();
  Rigidbody& crate = Crate({0, 5.5f, 0});
  Witness& witness = crate.gameObject().Add<Witness>();
  Wait(5);
  EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.02f);
  // The crate falls 5 m, from 5.5 to 0.5, and so arrives at sqrt(2 * 9.81 * 5) = 9.9 m/s. The
  // value is positive although the crate moves down.
  EXPECT_NEAR(witness.firstHit.relativeVelocity.y, 9.9f, 0.3f);
  EXPECT_GT(witness.firstHit.contacts.at(0).normal.y, 0.99f);

  witness.events.clear();
  // Hiding the floor has to wake the resting crate. In one second it falls about 4.9 m, to around
  // y = -4.4, and the floor is reported as left just once.
  floor.SetActive(false);
  Wait(1);
  EXPECT_LT(crate.transform().Position().y, -3);
  EXPECT_EQ(witness.events, Events{"left floor"});
}

TEST_F(PhysicsTest, ASleepingBodyIsNotWokenByWhatLayFarFromIt) {
  Floor();
  BoxCollider& far = Box("far", {30, 0.5f, 0});
  Rigidbody& crate = Crate({0, 0.6f, 0});
  Wait(4);
  // Without this the last check would prove nothing, as a body that never slept cannot show that
  // it was left asleep.
  ASSERT_FALSE(crate.Native().body.isActive()) << "never fell asleep";
  far.SetActive(false);
  Wait(0.1f);
  EXPECT_FALSE(crate.Native().body.isActive());
}

TEST_F(PhysicsTest, ForcesFollowTheirModes) {
  // The same 100 acts on a 10 kg crate in each mode. Over one step of 0.02 s a force gives 100 /
  // 10 * 0.02 = 0.2 m/s and an acceleration 100 * 0.02 = 2; an impulse gives 100 / 10 = 10 at
  // once, and a velocity change the full 100.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::kForce, 0.2f},
                                               {ForceMode::kAcceleration, 2},
                                               {ForceMode::kImpulse, 10},
                                               {ForceMode::kVelocityChange, 100}};
  float height = 0;
  for (const auto& [mode, speed] : cases) {
    Rigidbody& crate = Crate({0, height += 10, 0}, false);
    // Turned by 90 degrees, the crate's own forward axis points along the world's x, which is
    // where the speed is read. A force applied in world axes would show up in z.
    crate.transform().SetEulerAngles({0, 90, 0});
    crate.AddRelativeForce({0, 0, 100}, mode);
    Wait(0.1f);
    EXPECT_NEAR(crate.Velocity().x, speed, speed * 1e-3f);
  }
  Rigidbody& blasted = Crate({0, -50, 5}, false);
  // The crate is 5 m from the centre of a 10 m blast, so half of the 1000 reaches it: 500 / 10 *
  // 0.02 = 1 m/s.
  blasted.AddExplosionForce(1000, {0, -50, 0}, 10);
  Wait(0.1f);
  EXPECT_NEAR(blasted.Velocity().z, 1, 1e-3f);
}

TEST_F(PhysicsTest, DragAndConstraintsHoldABodyBack) {
  Rigidbody& crate = Crate({});
  crate.drag = 0.5f;
  crate.constraints = kFreezePositionY | kFreezeRotation;
  crate.SetVelocity({10, 0, 0});
  crate.AddTorque({50, 50, 50}, ForceMode::kImpulse);
  Wait(2);
  // Drag of 0.5 over 2 s leaves the share exp(-1) of the speed, about 3.68 m/s. Gravity and the
  // torque act as well, but the frozen axes must not move at all, so they are compared exactly.
  EXPECT_NEAR(crate.Velocity().x, 10 * std::exp(-1.0f), 0.1f);
  EXPECT_EQ(crate.Position().y, 0);
  EXPECT_EQ(crate.Rotation(), Quat());
}

TEST_F(PhysicsTest, TheTransformMovesEvenlyBetweenStepsAndSettingItTeleports) {
  Rigidbody& crate = Crate({}, false);
  crate.SetVelocity({6, 0, 0});
  Wait(0.1f);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = crate.transform().Position().x;
    runtime.Frame();
    // Steps of 0.02 s move the body by 0.12 m, and there are fewer of them than frames. Without
    // smoothing, most frames would show 0.12 m and some none, instead of 0.1 m each time.
    EXPECT_NEAR(crate.transform().Position().x - before, 0.1f, 1e-3f);
  }
  // The body has to follow the transform to the new place and keep its velocity, so a second later
  // it is 6 m further along x.
  crate.transform().SetPosition({0, 50, 0});
  Wait(1);
  EXPECT_LT(glm::distance(crate.transform().Position(), Vec3(6, 50, 0)), 0.2f);
}

TEST_F(PhysicsTest, AFastBodyEntersAndLeavesAThinTriggerOnceAndOnlyOnRealOverlap) {
  Box("gate", {0, 0, 20}, {5, 5, 0.05f}).isTrigger = true;
  BoxCollider& askew = Box("askew", {6, 0, 40}, {0.1f, 5, 12});
  askew.isTrigger = true;
  askew.transform().SetEulerAngles({0, 45, 0});
  Rigidbody& crate = Crate({}, false);
  // A second collider on the same body, which must not make the gate report the body twice.
  crate.gameObject().AddChild("second", {0, 0, -2}).Add<SphereCollider>();
  Witness& witness = crate.gameObject().Add<Witness>();
  // At 85 m/s the crate moves 1.7 m in a step. That is more than its own 1 m and the gate's 5 cm
  // together, so it can be before the gate in one step and behind it in the next.
  crate.SetVelocity({0, 0, 85});
  Wait(1);
  // Inside the bounds of "askew", but clear of the box itself.
  crate.SetVelocity({});
  // The crate is put 4.2 m to the side of the plate's long axis, while the plate's upright bounds
  // reach nearly 4.3 m from its middle in x and z.
  crate.MovePosition({9, 0, 37});
  Wait(0.1f);
  EXPECT_EQ(witness.events, (Events{"in gate", "out gate"}));
}

TEST_F(PhysicsTest, ABodyStaysInATurnedZoneUntilItLeavesAndSeesATriggerPlacedOnIt) {
  BoxCollider& zone = Box("zone", {0, 0, 0}, {40, 10, 40});
  zone.isTrigger = true;
  zone.transform().SetEulerAngles({0, 30, 0});
  Rigidbody& crate = Crate({}, false);
  Witness& witness = crate.gameObject().Add<Witness>();
  Wait(0.5f);
  // This trigger appears on a body that is not moving, and has to be noticed all the same. The
  // zone must not be reported again meanwhile.
  Box("late", {0.5f, 0, 0}).isTrigger = true;
  Wait(0.5f);
  EXPECT_EQ(witness.events, (Events{"in zone", "in late"}));
  // Past the zone's turned corner, though still inside the box around it.
  crate.MovePosition({0, 0, 25});
  Wait(0.1f);
  EXPECT_EQ(witness.events, (Events{"in zone", "in late", "out zone", "out late"}));
}

// A long zone turned by 45 degrees, away from the origin. The places are the zone's own, but the
// last is 20 m to the side of its middle in the world: within the box around the zone, and 14 m
// from its axis.
TEST_F(PhysicsTest, AZoneHoldsWhatIsInsideItsOwnTurnedBoxAndNothingElse) {
  constexpr float kZoneYaw = 45;
  const Vec3 middle(100, 0, 50);
  // The zone reaches 4 m from its axis. A crate lined up with it at 4.8 m begins at 4.3 m and is
  // outside, while one at 3.6 m turned by 45 degrees reaches 0.7 m to each side and is in.
  struct Case {
    Vec3 at;
    float yaw;  ///< From the zone's.
    bool inside;
  };
  const Case cases[] = {
      {{20, 0, 0}, 0, true},     // Deep inside.
      {{0, 0, 3.6f}, 45, true},  // Its turned corners reach past the side.
      {{0, 0, 4.8f}, 0, false},  // Just past the side.
      {glm::conjugate(Euler(0, kZoneYaw, 0)) * Vec3(20, 0, 0), 0, false},
  };
  for (const Case& each : cases) {
    BoxCollider& zone = Box("zone", middle, {60, 10, 8});
    zone.isTrigger = true;
    zone.transform().SetEulerAngles({0, kZoneYaw, 0});
    Rigidbody& crate = Crate(zone.transform().TransformPoint(each.at), false);
    crate.transform().SetEulerAngles({0, kZoneYaw + each.yaw, 0});
    Witness& witness = crate.gameObject().Add<Witness>();
    Wait(0.1f);
    EXPECT_EQ(witness.events, each.inside ? Events{"in zone"} : Events{})
        << each.at.x << " " << each.at.z << " turned " << each.yaw;
    // Both have to be gone before the next case, which puts its own zone in the same place. The
    // short wait lets frames pass for that.
    Destroy(zone.gameObject());
    Destroy(crate.gameObject());
    Wait(0.05f);
  }
}

// A body of two parts, the crate and a bumper 2 m behind it, each 1 m across: the zone is told
// which part came in, which is the first part only when the whole body is inside.
TEST_F(PhysicsTest, AZoneIsToldWhichPartOfABodyCameIn) {
  struct Case {
    float side;  ///< Of the crate from the zone's axis, in metres; the zone reaches 4 m.
    const char* part;
  };
  // The bumper sits 2 m nearer the far side than the crate. With the crate at 5 m it spans 4.5 to
  // 5.5 m and is outside, while the bumper, at 3 m, is inside.
  const Case cases[] = {{0, "crate"}, {2.5f, "crate"}, {5, "bumper"}};
  for (const Case& each : cases) {
    BoxCollider& zone = Box("zone", {100, 0, 50}, {60, 10, 8});
    zone.isTrigger = true;
    zone.transform().SetEulerAngles({0, 45, 0});
    Witness& told = zone.gameObject().Add<Witness>();
    Rigidbody& crate = Crate(zone.transform().TransformPoint({20, 0, each.side}), false);
    // The crate takes the zone's rotation, so that the bumper's offset behind it runs straight
    // across the zone.
    crate.transform().SetRotation(zone.transform().Rotation());
    GameObject& bumper = GameObject::Create("bumper", crate.gameObject());
    bumper.transform().SetLocalPosition({0, 0, -2});
    bumper.Add<BoxCollider>();
    Wait(0.1f);
    EXPECT_EQ(told.events, Events{std::string("in ") + each.part}) << each.side;
    Destroy(zone.gameObject());
    Destroy(crate.gameObject());
    Wait(0.05f);
  }
}

TEST_F(PhysicsTest, TriggersMayBeMovedHiddenAndDestroyedFromTheirOwnCallback) {
  Witness& witness = Crate({}, false).gameObject().Add<Witness>();
  BoxCollider& mark = Box("mark", {});
  mark.isTrigger = true;
  // Each round starts afresh: the list is emptied and the reaction set before the trigger is put
  // back and shown, so the first touch already finds the new reaction.
  const auto touchAgain = [&](std::function<void(Collider&)> reaction) {
    witness.events.clear();
    witness.onEnter = std::move(reaction);
    mark.transform().SetPosition({});
    mark.SetActive(true);
    Wait(0.2f);
    return witness.events;
  };
  // Moving the trigger away counts as leaving it, but hiding or destroying it inside the callback
  // ends the contact without an exit event.
  EXPECT_EQ(touchAgain([](Collider& c) {
              c.transform().SetPosition({9, 0, 0});
            }),
            (Events{"in mark", "out mark"}));
  EXPECT_EQ(touchAgain([](Collider& c) { c.SetActive(false); }), Events{"in mark"});
  // This round has to come last, since the trigger no longer exists after it.
  EXPECT_EQ(touchAgain([](Collider& c) { Destroy(c.gameObject()); }), Events{"in mark"});
}

TEST_F(PhysicsTest, AKinematicPlatformCarriesWhatRestsOnIt) {
  Rigidbody& platform = Floor().gameObject().Add<Rigidbody>();
  platform.SetKinematic(true);
  Rigidbody& crate = Crate({0, 0.5f, 0});
  for (int frame = 1; frame <= 180; ++frame) {
    // The platform moves 2 m/s sideways and 0.5 m/s up for 3 s. The crate should end near x = 6
    // and y = 0.5 + 1.5 = 2, with some room in x for slipping at the sudden start.
    platform.transform().SetPosition(Vec3(0, -1, 0) + Vec3(2, 0.5f, 0) * (frame / 60.0f));
    runtime.Frame();
  }
  EXPECT_NEAR(crate.Position().x, 6, 0.6f);
  EXPECT_NEAR(crate.Position().y, 2, 0.1f);
}

TEST_F(PhysicsTest, AJointSwingsItsBodyAndLetsGoWhenHidden) {
  Rigidbody& bob = Crate({3, 0, 0});
  ConfigurableJoint& joint = bob.gameObject().Add<ConfigurableJoint>();
  // The anchor is in the crate's own space, so it lies at the world's origin. With the turn about
  // z set free, the crate swings round that point at a distance of 3 m.
  joint.anchor = {-3, 0, 0};
  joint.angularMotion[2] = JointMotion::kFree;
  Wait(0.8f);
  EXPECT_LT(bob.Position().y, -2);
  EXPECT_NEAR(glm::length(bob.Position()), 3, 0.05f);
  joint.SetEnabled(false);
  Wait(1);
  EXPECT_GT(glm::length(bob.Position()), 6);
}

TEST_F(PhysicsTest, QueriesSeeTheNearestSolidThatTheFilterAllows) {
  BoxCollider& floor = Floor();
  // Scaling makes the floor 3000 m wide, so a ray at x = 1400 still finds it. Its height is
  // unscaled and the top stays at y = 0.
  floor.transform().SetLocalScale({30, 1, 30});
  Box("trigger", {0, 6, 0}).isTrigger = true;
  Rigidbody& crate = Crate({0, 3, 0}, false);
  crate.gameObject().layer = 4;
  const auto drop = [](const QueryFilter& filter) {
    return Physics::Raycast({0, 10, 0}, -kUp, 20, filter).value_or(RaycastHit{}).distance;
  };
  // From y = 10 the crate's top at 3.5 is 6.5 m down, and the floor 10 m. The trigger above them
  // would be met sooner, so these distances also show that rays pass through triggers.
  EXPECT_FLOAT_EQ(drop({}), 6.5f);
  EXPECT_FLOAT_EQ(drop({.ignore = crate}), 10);
  EXPECT_FLOAT_EQ(drop({.layerMask = ~(1u << 4)}), 10);
  EXPECT_TRUE(Physics::Raycast({1400, 1, 0}, -kUp, 2));
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp, 6));

  // From y = 1.4 the floor is 1.4 m away and the underside of the crate 1.1 m. A radius of 1.5
  // touches both and a radius of 1 neither.
  EXPECT_EQ(Physics::OverlapSphere({0, 1.4f, 0}, 1.5f).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({0, 1.4f, 0}, 1).size(), 0u);
  EXPECT_EQ(Physics::OverlapBox({0, 5, 0}, {1, 4, 1}).size(), 1u);
}

TEST_F(PhysicsTest, RaysFindSceneryWhereItStandsNowFromAnyLength) {
  // The ray ends exactly at the second point, so anything beyond it counts as a miss, which is
  // returned as -1.
  const auto distance = [](Vec3 from, Vec3 to) {
    const auto hit = Physics::Raycast(from, to - from, glm::distance(from, to));
    return hit ? hit->distance : -1;
  };
  BoxCollider& post = Box("post", {40, 1, 40}, {1, 2, 1});
  Box("wall", {0, 5, -300}, {900, 10, 1});
  EXPECT_FLOAT_EQ(distance({40, 10, 40}, {40, 0, 40}), 8);
  EXPECT_FLOAT_EQ(distance({0, 5, 0}, {0, 5, -400}), 299.5f);

  post.transform().SetPosition({-70, 1, 5});
  EXPECT_FLOAT_EQ(distance({40, 10, 40}, {40, 0, 40}), -1);
  EXPECT_FLOAT_EQ(distance({-70, 10, 5}, {-70, 0, 5}), 8);
  // Stretched to 40 m, the post spans x = -90 to -50. That gives the 8 m down to its top here, and
  // later 210 m from x = -300 and 150 m from x = 100.
  post.transform().SetLocalScale({40, 1, 1});
  EXPECT_FLOAT_EQ(distance({-51, 10, 5}, {-51, 0, 5}), 8);
  // Across many cells, and from the far end.
  EXPECT_NEAR(distance({-300, 1, 5}, {100, 1, 5}), 210, 1e-3f);
  EXPECT_NEAR(distance({100, 1, 5}, {-300, 1, 5}), 150, 1e-3f);
  post.gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(distance({-70, 10, 5}, {-70, 0, 5}), -1);
  EXPECT_FLOAT_EQ(distance({-300, 1, 5}, {100, 1, 5}), -1);

  // A ledge, with a peak far off so that it is not the mesh's top. Rays that stop a hand's
  // breadth over it, or well over it, leave it there for one that reaches it, and for itself
  // once it is raised.
  const auto sheet = std::make_shared<Mesh>();
  sheet->vertices = {{-5, 1.9f, -5}, {-5, 1.9f, 5}, {5, 1.9f, 5}, {5, 1.9f, -5},
                     {10, 0, 0},     {10, 5, 1},    {11, 0, 0}};
  sheet->triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6};
  Transform& ledge = GameObject::Create("ledge").Add<MeshCollider>(sheet).transform();
  ledge.SetPosition({200, 0, 0});
  EXPECT_FLOAT_EQ(distance({200, 3, 0}, {200, 2, 0}), -1);
  EXPECT_FLOAT_EQ(distance({200, 4, 0}, {200, 3.5f, 0}), -1);
  EXPECT_NEAR(distance({200, 2.5f, 0}, {200, 1.8f, 0}), 0.6f, 1e-4f);
  // The ledge now stands at 1.9 + 1.7 = 3.6, so the ray that stopped above it before meets it
  // after 0.4 m.
  ledge.SetPosition({200, 1.7f, 0});
  EXPECT_NEAR(distance({200, 4, 0}, {200, 3.5f, 0}), 0.4f, 1e-4f);
}

TEST_F(PhysicsTest, RaysCastTogetherFindWhatEachFindsAlone) {
  Floor();
  Box("kerb", {2, 0.1f, 0}, {1, 0.2f, 4});
  const auto data = std::make_shared<TerrainData>();
  data->columns = 3;
  data->rows = 3;
  data->cellSize = 2;
  data->heights = {0.3f, 0.5f, 0.2f, 0.4f, 0.1f, 0.6f, 0.2f, 0.3f, 0.5f};
  GameObject::Create("land").Add<TerrainCollider>(data).transform().SetPosition({-5, 0, -2});
  const auto sheet = std::make_shared<Mesh>();
  sheet->vertices = {{4, 0.4f, -2}, {4, 0.2f, 2}, {6, 0.3f, 2}, {6, 0.5f, -2}};
  sheet->triangles = {0, 1, 2, 0, 2, 3};
  GameObject::Create("ramp").Add<MeshCollider>(sheet);

  // More than go at once, over the floor, the kerb, the ground, the ramp and nothing.
  std::vector<Vec3> origins;
  for (float x = -4.5f; x < 7; x += 0.5f) {
    origins.push_back({x, 1, 0.25f * x});
  }
  origins.push_back({500, 1, 0});
  std::vector<std::optional<RaycastHit>> together(origins.size());
  Physics::RaycastEach(origins, -kUp, 1.5f, together);
  std::set<std::string> found;
  for (std::size_t i = 0; i < origins.size(); ++i) {
    const auto alone = Physics::Raycast(origins[i], -kUp, 1.5f);
    ASSERT_EQ(together[i].has_value(), alone.has_value()) << i;
    if (alone) {
      EXPECT_FLOAT_EQ(together[i]->distance, alone->distance) << i;
      EXPECT_EQ(together[i]->collider, alone->collider) << i;
      found.insert(alone->collider->gameObject().name);
    }
  }
  // Agreement alone would also hold if every ray missed or hit the floor, so each kind of ground
  // has to turn up.
  EXPECT_EQ(found, (std::set<std::string>{"floor", "kerb", "land", "ramp"}));
  EXPECT_FALSE(together.back());
}

TEST_F(PhysicsTest, TerrainAndMeshesAreSolidWhereTheirDataSays) {
  const auto data = std::make_shared<TerrainData>();
  data->columns = 3;
  data->rows = 2;
  data->cellSize = 10;
  data->heights = {0, 4, 1, 2, 0, 7};
  data->layers = {{1, 0, 0, 1, 0, 0}};
  GameObject& land = GameObject::Create("land");
  land.transform().SetPosition({100, 5, 200});
  const TerrainCollider& terrain = land.Add<TerrainCollider>(data);
  for (const Vec3& at : {Vec3(102, 30, 203), Vec3(108, 30, 207), Vec3(117, 30, 208)}) {
    EXPECT_NEAR(Physics::Raycast(at, -kUp, 50).value().point.y, terrain.HeightAt(at), 1e-3f);
  }
  // The first layer's weight falls from 1 to 0 across the first 10 m cell, alike in both rows. At
  // 2.5 m in it is 0.75, whatever the z.
  EXPECT_NEAR(terrain.LayerWeightAt(0, {102.5f, 0, 204}), 0.75f, 1e-5f);
  EXPECT_EQ(terrain.LayerWeightAt(3, {102.5f, 0, 204}), 0);

  // A crate slides over the seam between two triangles without a kick.
  const auto sheet = std::make_shared<Mesh>();
  sheet->vertices = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
  sheet->triangles = {0, 1, 2, 0, 2, 3};
  MeshCollider& ice = GameObject::Create("ice").Add<MeshCollider>(sheet);
  ice.material = std::make_shared<PhysicsMaterial>();
  ice.material->friction = 0;
  Rigidbody& crate = Crate({-10, 0.5f, 0});
  // In 1.3 s the crate slides 19.5 m, from x = -10 to about 9.5, and crosses the seam near x = 0.
  // The ice has no friction, so a lost or deflected velocity points to the seam.
  crate.SetVelocity({15, 0, 0});
  Wait(1.3f);
  EXPECT_LT(glm::distance(crate.Velocity(), Vec3(15, 0, 0)), 0.3f);
  EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 0}, 1).size(), 1u);
}

// Ground whose box reaches far above the crate, so that the two are paired while the crate hangs
// in the air over a low part of it: once let go, it lands there, and it is stopped by a wall.
TEST_F(PhysicsTest, ABodyLongOverTheLowPartOfTallGroundStillLandsOnItAndMeetsItsWalls) {
  const auto hill = std::make_shared<TerrainData>();
  hill->columns = 5;
  hill->rows = 2;
  hill->cellSize = 3;
  // The ground is flat as far as x = 6 and then climbs 12 m within 3 m, steep enough to act as a
  // wall. The mesh has an upright wall at the same x.
  hill->heights = {0, 0, 0, 12, 12, 0, 0, 0, 12, 12};
  hill->layers = {std::vector<float>(10, 1)};
  const auto yard = std::make_shared<Mesh>();
  yard->vertices = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20},
                    {6, 0, -20},   {6, 12, -20}, {6, 12, 20}, {6, 0, 20}};
  yard->triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  const std::function<void(GameObject&)> grounds[] = {
      [&](GameObject& object) { object.Add<TerrainCollider>(hill); },
      [&](GameObject& object) { object.Add<MeshCollider>(yard); },
  };
  for (const auto& add : grounds) {
    GameObject& ground = GameObject::Create("ground");
    add(ground);
    Rigidbody& crate = Crate({2, 4, 1.5f}, false);
    Wait(0.5f);
    crate.useGravity = true;
    Wait(1.5f);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
    crate.SetVelocity({12, 0, 0});
    Wait(1.5f);
    EXPECT_LT(crate.Position().x, 6) << "through the wall or up the hill";
    // Flying a hand's breadth over the ground, it passes nothing near it until the wall.
    crate.useGravity = false;
    crate.transform().SetPose({2, 0.6f, 1.5f}, {});
    // Unhindered, the crate would reach x = 2 + 12 * 1.5 = 20, far past the wall.
    crate.SetVelocity({12, 0, 0});
    // The earlier impact may have left it turning, and a tilted crate could touch the ground only
    // 0.1 m below it.
    crate.SetAngularVelocity({});
    Wait(1.5f);
    EXPECT_LT(crate.Position().x, 6) << "through the wall in flight";
    Destroy(ground);
    Destroy(crate.gameObject());
    Wait(0.05f);
  }
}

TEST_F(PhysicsTest, AMovedMeshOrTerrainIsSolidWhereItNowStandsAndNowhereElse) {
  const auto sheet = std::make_shared<Mesh>();
  sheet->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
  sheet->triangles = {0, 1, 2, 0, 2, 3};
  const auto flat = std::make_shared<TerrainData>();
  flat->columns = 2;
  flat->rows = 2;
  flat->cellSize = 10;
  flat->heights = {0, 0, 0, 0};
  flat->layers = {{1, 1, 1, 1}};
  struct Ground {
    std::function<Collider&(GameObject&)> add;
    // The mesh is laid out around its origin but the terrain starts at its corner, so the
    // terrain's middle is 5 m along both axes.
    Vec3 middle;
  };
  const Ground grounds[] = {
      {[&](GameObject& object) -> Collider& { return object.Add<MeshCollider>(sheet); }, {}},
      {[&](GameObject& object) -> Collider& { return object.Add<TerrainCollider>(flat); },
       {5, 0, 5}},
  };
  for (const auto& [add, middle] : grounds) {
    Collider& floor = add(GameObject::Create("ground"));
    Rigidbody& first = Crate(middle + Vec3(0, 1, 0));
    Wait(1);
    EXPECT_NEAR(first.Position().y, 0.5f, 0.05f);
    const Vec3 away(30, 3, 0);
    // After the move the second crate has to rest at 3 + 0.5 = 3.5. The first, left over the old
    // place, has to fall, about 4.9 m in the second that follows.
    floor.transform().SetPosition(floor.transform().Position() + away);
    Rigidbody& second = Crate(middle + away + Vec3(0, 1, 0));
    Wait(1);
    EXPECT_NEAR(second.Position().y, 3.5f, 0.05f);
    EXPECT_LT(first.Position().y, -2);
    Destroy(floor.gameObject());
    Destroy(first.gameObject());
    Destroy(second.gameObject());
    Wait(0.05f);
  }
}

}  // namespace
}  // namespace test
