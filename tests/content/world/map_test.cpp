/*
 * Tests the road plan as data and the loaded map as a place to drive in. The plan test needs no
 * scene; the others start the free roaming scene through one fixture, then probe the physics,
 * inspect the renderers or put the car somewhere and watch the game state. Regions are shown and
 * hidden as the car moves, so the tests that inspect renderers first show all of them.
 */
#include <set>

#include "content/world/country/country.h"
#include "content/world/ground/ground.h"
#include "platform/outdoors/traffic.h"
#include "platform/physics/physics.h"
#include "support/arena.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace test {
namespace {

using namespace content::map;

std::string Where(Vec3 p) {
  return fmt::format("at {:.0f} {:.1f} {:.0f}", p.x, p.y, p.z);
}

class MapTest : public ArenaTest {
 protected:
  // The traffic holder is hidden so that no other car gets in the way of a drive; the lane data
  // stays readable.
  MapTest() {
    Launch("Freeroam");
    Wait(0.5f);
    Hide(Gpm().trafficHolder);
  }

  static world::GamePlayManager& Gpm() { return *world::GamePlayManager::Instance; }
  static void ShowAllRegions() { Show(Gpm().cityParent, Gpm().urbanParent, Gpm().desParent); }

  /// There is ground at that very height, and room for a car over it.
  static testing::AssertionResult Drivable(Vec3 point) {
    constexpr QueryFilter kScenery{.bodies = false};
    // The ray reaches from one metre above the point to one below and reports the first hit, so a
    // slab half a metre too high fails just as a hole does.
    const auto hit = Physics::Raycast(point + kUp, -kUp, 2, kScenery);
    if (!hit || std::abs(hit->point.y - point.y) > 0.1f) {
      return testing::AssertionFailure() << "no level ground " << Where(point);
    }
    // The sphere spans 0.3 to 2.7 metres above the point (1.5 less and plus 1.2), so level ground
    // does not count as an obstacle.
    if (!Physics::OverlapSphere(point + kUp * 1.5f, 1.2f, kScenery).empty()) {
      return testing::AssertionFailure() << "something is in the way " << Where(point);
    }
    return testing::AssertionSuccess();
  }
};

TEST(MapPlan, EveryJunctionCanBeReachedFromEveryOther) {
  // Grows outwards from node 0 and treats roads as two-way. The loop ends after a pass that adds
  // nothing, and a node without a road leaves the final count short.
  std::set<int> reached{0};
  for (std::size_t before = 0; before != reached.size();) {
    before = reached.size();
    for (const Road& road : Roads().roads) {
      if (reached.contains(road.from) || reached.contains(road.to)) {
        reached.insert({road.from, road.to});
      }
    }
  }
  EXPECT_EQ(reached.size(), Roads().nodes.size());
}

TEST_F(MapTest, TrafficLanesKeepOutOfTheMiddleOfJunctions) {
  // Cars stand there, and the lanes of bending roads used to run right through.
  constexpr float kLeastMetres = 9;
  const std::vector<Vec3>& junctions = Roads().nodes;
  ASSERT_FALSE(Gpm().trafficComponent->lanes.empty());
  for (const Lane& lane : Gpm().trafficComponent->lanes) {
    EXPECT_GT(glm::distance(lane.points.front(), junctions[lane.from]), kLeastMetres)
        << Where(lane.points.front());
    EXPECT_GT(glm::distance(lane.points.back(), junctions[lane.to]), kLeastMetres)
        << Where(lane.points.back());
  }
}

TEST_F(MapTest, RoadsLotsAndTowRunsAreClearAndHaveGroundWhicheverRegionsShow) {
  // The second pass hides the regions, so ground that belonged to one of them would be missing
  // under the road.
  for (const bool shown : {true, false}) {
    SetShown(std::vector{Gpm().cityParent, Gpm().urbanParent, Gpm().desParent}, shown);
    for (const Road& road : Roads().roads) {
      // Steps of 2.3 metres are shorter than the 2.4 metre sphere in Drivable, so neighbouring
      // probes overlap on a straight.
      for (float metres = 0; metres < LengthOf(road); metres += 2.3f) {
        const Pose pose = SiteAlong(road, metres).GetPose();
        // Points within 3 metres of x = kGateX or -kGateX are excused, because the barriers stand
        // there.
        const bool atBarrier = std::abs(std::abs(pose.position.x) - kGateX) < 3;
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
          const Vec2 point =
              OnPlan(pose.position + pose.rotation * kRight * side * (road.width / 2 - 1));
          // The || reduces the result to a bool and loses its text, so a failure asks again to get
          // the message.
          ASSERT_TRUE(atBarrier || Drivable(Raised(point, Swell(point))))
              << Drivable(Raised(point, Swell(point))).message();
        }
      }
    }
  }
  ShowAllRegions();
  for (const Area& lot : {kCourseLots[0], kCourseLots[1], kCourseLots[2], kDriftPlaza}) {
    for (float x = lot.Min().x + 1; x < lot.Max().x; x += 2) {
      for (float z = lot.Min().y + 1; z < lot.Max().y; z += 2) {
        ASSERT_TRUE(Drivable({x, 0, z}));
      }
    }
  }
  const auto stations = GameObject::FindAll<world::GasPumpCtrl>();
  EXPECT_GE(stations.size(), 4u);
  for (const auto& station : stations) {
    EXPECT_TRUE(Drivable(Flat(station->carTrs->Position())));
    for (float share = -0.1f; share < 1.1f; share += 0.02f) {
      ASSERT_TRUE(Drivable(
          Mix(station->startCarRescue->Position(), station->endCarRescue->Position(), share)));
    }
  }
}

TEST_F(MapTest, GatesOpenForAFastCarAndSwitchTheRegions) {
  for (const float side : {-1.0f, 1.0f}) {
    const Ref<GameObject> beyond = side < 0 ? Gpm().urbanParent : Gpm().desParent;
    EXPECT_FALSE(IsShown(beyond));
    // Side mirrors the run: 1 starts at x 330, z -5.8 with yaw 90, and -1 at x -330, z 5.8 with
    // yaw -90, so both drive outwards.
    Place({side * 330, 0.3f, -side * 5.8f}, side * 90, 280);
    TimeUntil("Up", [side] { return Position().x * side > 520; });
    EXPECT_TRUE(IsShown(beyond));
    // Full health shows that going through the gate at speed did not count as a crash.
    EXPECT_EQ(Gpm().hp, 100);

    Place({side * 740, GroundHeight(side * 740, 40) + 1, 40});
    Wait(0.5f);
    EXPECT_FALSE(IsShown(Gpm().cityParent));
    Place({0, 0.3f, 60});
    Wait(0.5f);
    EXPECT_TRUE(IsShown(Gpm().cityParent));
    EXPECT_FALSE(IsShown(beyond));
  }
}

TEST_F(MapTest, TheBuildingsShowTheirWindows) {
  ShowAllRegions();
  const MaterialPtr windows = Resources::Load<Material>(kBuildingMaterial);
  ASSERT_TRUE(windows->texture);
  int facades = 0;
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    // Compares pointers, so only renderers that share the loaded material count; a copy would be
    // passed over.
    if (renderer->material == windows) {
      ++facades;
      EXPECT_EQ(renderer->mesh->uvs.size(), renderer->mesh->vertices.size())
          << renderer->transform().Parent()->gameObject().name;
    }
  }
  EXPECT_GT(facades, 0);
}

TEST_F(MapTest, TheSceneryIsLeftToTheRendererWithoutCoordinatesThatNothingReads) {
  ShowAllRegions();
  int scenery = 0;
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    const Material& material = *renderer->material;
    if (!renderer->mesh->keepArrays) {
      ++scenery;
      if (!material.texture && !material.emissionMap) {
        // Capacity is checked because a cleared vector has size 0 but may still hold its memory.
        EXPECT_EQ(renderer->mesh->uvs.capacity(), 0u) << renderer->gameObject().name;
      }
    }
  }
  EXPECT_GT(scenery, 50);
}

TEST_F(MapTest, TheGarageDoorCanBeDrivenIntoFromTheAvenue) {
  Place({kGarage.position.x, 0.3f, -6}, 180);
  Keys("Up");
  EXPECT_TRUE(WaitForScene("MainGarage", 20));
}

TEST_F(MapTest, NothingFliesOutOfTheMap) {
  for (const Area& region : kRegions) {
    for (const float height : {60.0f, 900.0f}) {
      for (float yaw = 0; yaw < 360; yaw += 0.5f) {
        // The rays are level, and a miss fails like a hit beyond the land, so the map has to be
        // enclosed all round even at a height of 900.
        const auto hit = Physics::Raycast(region.Center(height), Euler(0, yaw, 0) * kForward, 3000);
        ASSERT_TRUE(hit && kLand.Contains(OnPlan(hit->point))) << region.center.x << " " << yaw;
      }
    }
  }
}

TEST_F(MapTest, ACarInTheSeaOrUnderTheLandIsPutBackOnARoad) {
  for (const Vec3 start : {Vec3(20, 0.3f, -535), Vec3(-900, -12, 100)}) {
    Place(start, 180, 60);
    Wait(6);
    EXPECT_LT(Clearance(OnPlan(Position())), 1) << Where(Position());
    EXPECT_NEAR(Position().y, GroundHeight(Position().x, Position().z), 1);
    EXPECT_GT(Position().z, -400);
  }
}

TEST_F(MapTest, ThirtyDiamondsAndEachOneOverARampIsCaughtByJumpingIt) {
  const auto diamonds = [] { return GameObject::FindAllWithTag("diamond").size(); };
  EXPECT_EQ(diamonds(), 30u);
  std::vector<Jump> jumps = DesertJumps();
  const std::vector<Jump> hills = HillJumps();
  // Only the first eight hill jumps are driven, and HillJumps must return at least that many.
  jumps.insert(jumps.end(), hills.begin(), hills.begin() + 8);
  for (const Jump& jump : jumps) {
    const std::size_t before = diamonds();
    const Pose foot = jump.site.GetPose();
    const Vec2 start = OnPlan(foot.position - foot.rotation * kForward * 8.0f);
    Place(Raised(start, GroundHeight(start.x, start.y) + 0.3f), jump.site.yaw, 100);
    EXPECT_TRUE(WaitUntil([&] { return diamonds() < before; }, 4)) << Where(foot.position);
  }
}

TEST_F(MapTest, TheZoneWithoutGravityTakesACarAndLetsItGoAgain) {
  const Jump jump = DesertJumps().back();
  const Pose foot = jump.site.GetPose();
  for (const float kmh : {55.0f, 200.0f}) {
    Place(foot.position + foot.rotation * Vec3(0, 0.3f, -6), jump.site.yaw, kmh);
    TimeUntil(
        "Up", [] { return !Car().rigid->useGravity; }, 5);
    // No key is held here: the car must come back under gravity and below a height of 6 without
    // help from the player, whether it came in slowly or fast.
    TimeUntil(
        "", [] { return Car().rigid->useGravity && Position().y < 6; }, 25);
  }
}

}  // namespace
}  // namespace test
