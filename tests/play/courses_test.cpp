// The courses can be won with the player's controls, and all of them are soundly built.
#include "content/courses/courses.h"

#include <fmt/format.h>

#include "content/courses/driving_line.h"
#include "core/car/stock_car_properties.h"
#include "core/records/data_car_manager.h"
#include "platform/physics/physics.h"
#include "support/play.h"
#include "world/challenge/course_parts.h"
#include "world/game_play_manager.h"
#include "world/keys.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace test {
namespace {

using namespace content;

// Drives whole courses through text commands: Accept brings the car to a starter, the autopilot
// drives, and Win checks the result and clears the screens that follow, so that the next course
// can begin from the open world. Open comes first, as the helpers work on the running menu.
class CoursesTest : public PlayTest {
 protected:
  static world::MenuController& Menu() { return *world::MenuController::Instance; }

  void Open() {
    Launch("Freeroam");
    Wait(2);
  }

  void Place(Vec3 at) { Do(fmt::format("place {} {} {} 0", at.x, at.y + 0.6f, at.z)); }

  /// Drives onto the starter, in a car that is fuelled and whole, and accepts.
  void Accept(const std::string& type, int number) {
    for (const Ref<world::EventProperties>& event : GameObject::FindAll<world::EventProperties>()) {
      if (event->eventType == type && event->eventNo == std::to_string(number)) {
        Menu().challenge.CheckMapExitEvent(type, event->eventNo);
        Place(event->transform().Position());
      }
    }
    // Filled up before each course, so that a run is judged by itself and not by what earlier ones
    // used up.
    Menu().gpm->gas = 100;
    Menu().gpm->hp = 100;
    Wait(0.8f);
    TapWhenReady("ButtonStartEvent");
  }

  // True only if the reply holds the word "won", so a loss and an undecided run count alike.
  bool AutopilotWins() { return Do("autopilot 240").find("won") != std::string::npos; }

  void Win(const std::string& type, int number) {
    SCOPED_TRACE(fmt::format("{} {}", type, number));
    Accept(type, number);
    // A failed ASSERT leaves only Win, so the loops that call it ask HasFatalFailure before the
    // next course.
    ASSERT_TRUE(AutopilotWins());
    EXPECT_GT(Menu().gpm->hp, 60);
    TapWhenReady("FinishedContinue");
    Wait(4);
    for (int second = 0; second < 20 && Time::Scale() != 1; ++second) {
      Do("autopilot 1");  // Sees off a gift, or a suggested car.
    }
  }

  /// A car set down there finds ground at that height, and touches nothing else.
  static void ExpectRoom(Vec3 at, float groundWithin = 1) {
    const QueryFilter scenery{.bodies = false};
    const std::string where = fmt::format("at {} {} {}", at.x, at.y, at.z);
    // The ray starts groundWithin above the point and runs twice that far, so with the default of
    // 1 the ground may lie up to 1 above or below.
    const auto ground = Physics::Raycast(at + kUp * groundWithin, -kUp, 2 * groundWithin, scenery);
    ASSERT_TRUE(ground) << where;
    // The sphere's lowest point is 1.5 - 1.1 = 0.4 above the ground, so level ground and low bumps
    // do not touch it, while scenery between there and 2.6 can.
    EXPECT_TRUE(Physics::OverlapSphere(ground->point + kUp * 1.5f, 1.1f, scenery).empty()) << where;
  }
};

TEST_F(CoursesTest, TheFirstCarWinsEveryFirstTimeTrial) {
  Open();
  for (int number = 0; number < kTimeTrials && !HasFatalFailure(); ++number) {
    Win(world::kTimeTrial, number);
  }
}

TEST_F(CoursesTest, TheBestCarWinsEveryLastTimeTrial) {
  EditSave([] {
    Prefs::SetString(keys::kCurrentCarID, "139");
    Prefs::SetInt("139", 1);
    WriteCarDefaults(StockOf("139"));
    for (int number = 0; number < kTimeTrials; ++number) {
      // Written to the save before Open, so that the world comes up with each trial at level 3.
      Prefs::SetInt(world::saved::StarterLevel(world::kTimeTrial, std::to_string(number)), 3);
    }
  });
  Open();
  for (int number = 0; number < kTimeTrials && !HasFatalFailure(); ++number) {
    Win(world::kTimeTrial, number);
  }
}

TEST_F(CoursesTest, TheFirstCarWinsEveryFirstParkour) {
  Open();
  for (int number = 0; number < kParkours && !HasFatalFailure(); ++number) {
    Win(world::kParkour, number);
  }
}

TEST_F(CoursesTest, AFallFromAParkourShowsTheWayBack) {
  Open();
  Accept(world::kParkour, 0);
  Do("autopilot 16");
  const Ref<GameObject> hint = Menu().progress.returnParkourAdvisorParent;
  EXPECT_FALSE(hint->ActiveSelf());
  Place(Flat(Menu().progress.checkpoints[1]->transform().Position()) + Vec3(3, 0, 3));
  Wait(0.5f);
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_TRUE(AutopilotWins());
}

TEST_F(CoursesTest, DriftsOfBothVariantsAreWon) {
  Open();
  TheManager.driveMode = DriveMode::drift;
  Menu().gpm->starters.OpenDriveMode();
  for (int number = 0; number < kDrifts; ++number) {
    ASSERT_TRUE(AutopilotWins()) << number;
    // Continue leads straight to the next drift, and the variants alternate: even numbers run over
    // checkpoints, odd ones against the clock.
    EXPECT_EQ(Menu().challenge.eventProperties.driftCheckpointMode, number % 2 == 0);
    Menu().gpm->gas = 100;
    TapWhenReady("FinishedContinue");
  }
}

TEST_F(CoursesTest, ADriftIsDecidedOnceByItsPoints) {
  const auto startSeriesDrift = [this](int index) {
    // The saved index chooses the drift that the series begins with: 0 runs over checkpoints and 1
    // against the clock.
    EditSave([index] { Prefs::SetInt(world::saved::NumOfDriveMode(DriveMode::drift), index); });
    Open();
    TheManager.driveMode = DriveMode::drift;
    Menu().gpm->starters.OpenDriveMode();
    ASSERT_TRUE(WaitUntil([this] { return Label("starterWaitLabel") == "GO!"; }, 15));
  };

  // Over checkpoints, the last one finds the points short of the target.
  startSeriesDrift(0);
  world::CourseProgress& checkpoints = Menu().progress;
  ASSERT_TRUE(Menu().challenge.eventProperties.driftCheckpointMode);
  checkpoints.currentDriftPoints = checkpoints.requiredPointsToComplete * 0.9f;
  for (int passes = 0; Menu().challenge.undecided && passes < 200; ++passes) {
    Place(checkpoints.checkpointCollider->transform().Position());
    Wait(0.1f);
  }
  EXPECT_TRUE(WaitUntil([this] { return CanTap("RetryButton"); }));
  EXPECT_FALSE(CanTap("FinishedContinue"));
  EXPECT_EQ(Prefs::GetInt(world::saved::kTotalWin), 0);

  // Against the clock, enough points win at once, and only once; the clock stops with the win.
  startSeriesDrift(1);
  // Taken again after the launch, as the earlier reference belongs to the menu of the launch
  // before.
  world::CourseProgress& clock = Menu().progress;
  ASSERT_FALSE(Menu().challenge.eventProperties.driftCheckpointMode);
  clock.currentDriftPoints = clock.requiredPointsToComplete;
  // The points equal the target, which is already enough. The second call meets a challenge that
  // is decided and must not add another win.
  clock.SetDriftExtremeDashboard();
  clock.SetDriftExtremeDashboard();
  EXPECT_EQ(Prefs::GetInt(world::saved::kTotalWin), 1);
  // Outlasts the whole time limit, so a clock that ran on would turn up a loss.
  Wait(Menu().challenge.eventProperties.time + 1);
  EXPECT_FALSE(CanTap("RetryButton"));
  EXPECT_NE(clock.driftExtremeTimerLabel->text, "00:00:00");
  EXPECT_EQ(Prefs::GetInt(world::saved::kTotalWin), 1);
}

TEST_F(CoursesTest, GaragesOfOneTwoAndThreeSpotsAreWonAndLeaveNothingBehind) {
  Open();
  for (const int garage : {1, 4, 20}) {
    // The saved level is one less than the garage to be played, and a win raises it by one. The
    // remainder below keeps the starter's number in range, however high the garage's number.
    Prefs::SetInt(world::saved::kLevelParking, garage - 1);
    Win(world::kParking, garage % kParkingStarters);
    EXPECT_EQ(Prefs::GetInt(world::saved::kLevelParking), garage);
    EXPECT_TRUE(GameObject::FindAll<DrivingLine>().empty());
  }
}

TEST_F(CoursesTest, EveryCourseLiesClearOnTheGroundOfItsRegion) {
  Open();
  const std::pair<std::string, int> types[] = {{world::kTimeTrial, kTimeTrials},
                                               {world::kParkour, kParkours},
                                               {world::kDriftExtreme, kDrifts}};
  // Builds the course, checks that its start and checkpoints have room and lie in the area, and
  // takes it down again. A failed ASSERT in here ends the lambda, not the test.
  const auto check = [this](const std::string& path, const layout::Area& area,
                            Ref<GameObject> parent = {}) {
    SCOPED_TRACE(path);
    const Ref<GameObject> course = Instantiate(path, parent);
    ASSERT_TRUE(course);
    const world::CheckPointKeeper& keeper = *course->Get<world::CheckPointKeeper>();
    Path places{keeper.startPoint->Position()};
    for (const Ref<GameObject>& checkpoint : keeper.checkpoints) {
      places.push_back(checkpoint->transform().Position());
    }
    for (const Vec3& place : places) {
      ExpectRoom(place);
      EXPECT_TRUE(area.Contains({place.x, place.z}));
    }
    Destroy(course);
    // A frame after the destroy lets the course go, so that its parts do not stand in the way of
    // the next one.
    session->Frame();
  };
  for (const auto& [type, numbers] : types) {
    for (int number = 0; number < numbers; ++number) {
      // Makes the region of this course current, which is then read back to pick the area it must
      // lie in.
      Menu().challenge.CheckMapEnterEvent(type, std::to_string(number));
      const LastCar shown = Menu().regions.Current();
      const layout::Area& area = layout::kRegions[shown == LastCar::city    ? 0
                                                  : shown == LastCar::urban ? 1
                                                                            : 2];
      for (int level = 0; level <= world::kHighestCourseLevel; ++level) {
        // For a type T, level 1 and number 2 the path is Events/1/Ts/T_2.
        check(fmt::format("Events/{0}/{1}s/{2}_{1}", level, type, number), area);
      }
      const Vec3 starter =
          Resources::LoadModel(fmt::format("Events/EventStarters/0/{}/{}", type, number))
              ->transform()
              .Position();
      EXPECT_TRUE(area.Contains({starter.x, starter.z}));
      ExpectRoom(starter);
      // A car comes back ten ahead of the starter after a win, so there must be room there too;
      // the ground may lie up to 4 higher or lower.
      ExpectRoom(starter + kForward * 10.0f, 4);
    }
  }
  for (int garage = 0; garage < kParkingGarages; ++garage) {
    check(fmt::format("Events/0/Parking/ParkingGarage_{}", garage),
          {{layout::kBasementOrigin.x, layout::kBasementOrigin.z}, Vec2(200)},
          Menu().gpm->basementObj);
  }
}

TEST_F(CoursesTest, TheAutopilotToursEachRegionWithoutLeavingIt) {
  Open();
  const Vec3 starts[] = {{2, 0, 30}, {-600, 0, 0}, {560, 0, 0}};
  for (std::size_t region = 0; region < std::size(starts); ++region) {
    Menu().gpm->gas = 100;
    Place(starts[region]);
    float driven = 0;
    // Adds up the straight distances of 30 short legs, so that a tour ending near its start still
    // counts for what it drove.
    for (int leg = 0; leg < 30; ++leg) {
      const Vec3 from = world::CarPosition();
      Do("autopilot 3");
      driven += glm::distance(from, world::CarPosition());
    }
    EXPECT_GT(driven, 700);
    EXPECT_TRUE(
        layout::kRegions[region].Contains({world::CarPosition().x, world::CarPosition().z}));
    EXPECT_FALSE(Menu().challenge.isEvent);
  }
}

}  // namespace
}  // namespace test
