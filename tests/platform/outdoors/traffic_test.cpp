/*
 * Sends one traffic car up a lane towards a standing player and checks that it stops short when
 * the player is in its way and drives past otherwise. The fixture builds the road, the player and
 * the traffic system from the test's parameter, and the test then watches both bodies once a
 * second.
 */
#include "platform/outdoors/traffic.h"

#include "platform/physics/collider.h"
#include "support/fixtures.h"

namespace test {
namespace {

// Where the player stands on a lane that runs north.
constexpr float kStand = 300;

struct Standing {
  const char* what;
  Vec3 position;
  float yaw;
  // The traffic car reaches 0.9 m to each side of the lane's middle. Standing across at x = 2.8,
  // the 4.6 m long player begins at x = 0.5 and blocks it; standing along the lane at x = 4.5, it
  // begins at 3.5 and does not.
  bool inTheWay;
};

class TrafficTest : public RuntimeTest, public testing::WithParamInterface<Standing> {
 protected:
  void SetUp() override {
    GameObject::Create("Road").Add<BoxCollider>(Vec3(1000, 2, 1000), Vec3(0, -1, 0));
    GameObject& player = GameObject::Create("Player");
    player.tag = "Player";
    player.Add<BoxCollider>(Vec3(2, 1.4f, 4.6f), Vec3(0, 0.7f, 0));
    player.Add<Rigidbody>(1400);
    player.transform().SetPose(GetParam().position, Euler(0, GetParam().yaw, 0));
    playerBody = player.Get<Rigidbody>();

    GameObject& car = GameObject::Create("TrafficCar");
    car.Add<BoxCollider>(Vec3(1.8f, 1.5f, 4.5f), Vec3(0, 0.75f, 0));
    TrafficCar& traffic = car.Add<TrafficCar>();
    traffic.body = car.Add<Rigidbody>(1100);
    car.SetActive(false);

    TrafficSystem& system = GameObject::Create("Traffic").Add<TrafficSystem>();
    system.player = player.transform();
    system.cars = {traffic};
    // The car can only be sent out on the way north, 90 to 170 m short of the player.
    system.lanes.push_back(
        {.points = {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, kStand + 60}}, .speed = 12});
    body = traffic.body;
  }

  Ref<Rigidbody> playerBody;
  Ref<Rigidbody> body;
};

TEST_P(TrafficTest, ACarStopsForAStandingCarThatReachesIntoItsWayAndPassesOneThatDoesNot) {
  const Standing& standing = GetParam();
  const Vec3 start = playerBody->Position();
  float farthest = 0;
  // At 12 m/s even the longest approach, 170 m, takes about 14 s, so 30 s are enough to arrive and
  // stop.
  for (int second = 0; second < 30; ++second) {
    Wait(1);
    ASSERT_LT(glm::distance(playerBody->Position(), start), 0.05f) << "hit after " << second;
    farthest = body->gameObject().ActiveSelf() ? std::max(farthest, body->Position().z) : farthest;
  }
  ASSERT_TRUE(body->gameObject().ActiveSelf());
  EXPECT_FALSE(body->useGravity) << "it was hit";
  if (standing.inTheWay) {
    EXPECT_LT(glm::length(body->Velocity()), 0.1f);
    // The car has to stop with its middle between z = 288 and z = 296. Lined up along the lane,
    // the two bodies would touch at 4.55 m between their middles.
    EXPECT_GT(farthest, start.z - 12) << "it stopped early";
    EXPECT_LT(farthest, start.z - 4);
  } else {
    EXPECT_GT(farthest, kStand + 10);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Standing, TrafficTest,
    testing::Values(Standing{"InTheLane", {0, 0, kStand}, 0, true},
                    // As in a junction: its middle is beside the lane, and its nose in it.
                    Standing{"AcrossTheLane", {2.8f, 0, kStand}, 90, true},
                    Standing{"BesideTheLane", {4.5f, 0, kStand}, 0, false}),
    [](const testing::TestParamInfo<Standing>& info) { return info.param.what; });

}  // namespace
}  // namespace test
