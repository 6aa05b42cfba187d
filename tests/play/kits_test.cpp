/*
 * Plays the race, shop and workbench scenes through taps and keys, and checks route and engine
 * arithmetic on small objects built in code. The scene tests launch a scene, act on named widgets,
 * wait for game time to pass and then read labels, saved values or live components. The lap race
 * closes the loop: at each poll it reads the car's place on the route and turns that into arrow
 * keys. The circuit and engine tests load no scene and set up just the parts they measure.
 */
#include <map>

#include "core/keys.h"
#include "kits/race/car_engine.h"
#include "kits/race/circuit.h"
#include "kits/race/ui_manager.h"
#include "kits/scripts/developer_tools.h"
#include "kits/shop/custom_scoll_view.h"
#include "kits/shop/shop_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/mesh_renderer.h"
#include "support/play.h"
#include "world/challenge/event_properties.h"
#include "world/challenge/markers.h"
#include "world/small/object_helpers.h"

namespace test {
namespace {

using namespace kits;

class LapRaceTest : public PlayTest {
 protected:
  UiManager& Race() { return *GameObject::FindAll<UiManager>().front(); }

  // Sends a key command only when the state changes. A name not seen before starts as up, so
  // releasing an untouched key sends nothing, and calling this at every poll does not flood the
  // game with repeats.
  void Key(const std::string& name, bool down) {
    if (std::exchange(held_[name], down) != down) {
      Do("key " + name + (down ? " down" : " up"));
    }
  }

  /// One frame's choice of arrow keys: at the point ahead, and off the gas before a bend.
  void DriveByKeys() {
    // The first entry is the player's car, the one that the keys steer; the rivals are not touched
    // here.
    const TrackManager& tracker = *Race().carControl[0];
    const Transform& car = tracker.transform();
    const float speed = Race().car[0]->GetCurrentMPS();
    const auto route = [&](float metres) {
      return tracker._waypointManager->GetRoutePoint(tracker._progressDistance + metres);
    };
    // Looks 8 metres ahead plus half a second of travel, so 23 metres at 30 metres a second. The
    // point is taken into the car's own space, where its yaw is the angle still to turn.
    const float aim = YawOf(car.InverseTransformPoint(route(8 + speed * 0.5f).position));
    const float spin = car.Get<Rigidbody>()->AngularVelocity().y * kRadToDeg;
    // Takes off part of the turn already under way: at 50 degrees a second, 6 degrees. The key is
    // thus released before the nose reaches the aim, which keeps the car from weaving.
    const float turn = aim - spin * 0.12f;
    // Compares the route's direction here with that 1.6 seconds ahead, 48 metres at 30 metres a
    // second, so that faster driving sees bends earlier.
    const float bend = AngleBetween(route(0).direction, route(speed * 1.6f).direction);
    Key("Right", turn > 1);
    Key("Left", turn < -1);
    // Gas and brake leave a gap between them. With a 60 degree bend ahead the car brakes at 36
    // metres a second, rolls at 32 and takes the gas again below 30.
    Key("Up", bend < 45 || speed < 30);
    Key("Down", bend > 50 && speed > 34);
  }

 private:
  // The state last sent for each key. Keys must go through Key, or this falls out of step with the
  // game.
  std::map<std::string, bool> held_;
};

TEST_F(LapRaceTest, ThePlayerCanWinByTheArrowKeysAndEveryRivalFinishes) {
  Launch("LapRace");
  EXPECT_NEAR(Race().carControl[0]->_waypointManager->Length(), 1860, 0.5f);
  // Pressed through Key before the start and held, to show that gas alone does not move the car
  // until the race lets it go.
  Key("Up", true);
  Wait(10.5f);
  EXPECT_LT(Race().car[0]->GetCurrentMPS(), 0.5f) << "held on the grid";
  // The condition also drives: each poll chooses the keys anew, so the car is steered for as long
  // as the test waits.
  const auto finished = [this] {
    DriveByKeys();
    return CanTap("SceneLoad");
  };
  ASSERT_TRUE(WaitUntil(finished, 200));
  // The player's car is driven on after its finish while the rivals come in. A car is home once
  // its lap number exceeds the total.
  const auto allHome = [this] {
    DriveByKeys();
    return std::ranges::all_of(Race().carControl, [this](Ref<TrackManager> car) {
      return car->CurrentLap() > Race().totalLaps;
    });
  };
  EXPECT_TRUE(WaitUntil(allHome, 40));
  EXPECT_EQ(Label("txtFinal"), "You finished 1st.");
  Tap("SceneLoad");
  EXPECT_FALSE(Race().running);
}

TEST_F(LapRaceTest, CamerasSwitchAndPausingRestoresTimeAndVolume) {
  Launch("LapRace");
  TapWhenReady("NextCamera");
  EXPECT_TRUE(Sees("Driver Camera"));
  EXPECT_EQ(Race().car[0]->interiorActive, 1);
  // Half speed is set before the pause, so that Resume has to bring back the earlier scale; a
  // plain reset to 1 would fail.
  Time::SetScale(0.5f);
  Tap("MenuPause");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(*AudioListener::volume, 0);
  Tap("Resume");
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_EQ(*AudioListener::volume, 1);
}

class CircuitTest : public RuntimeTest {
 protected:
  WaypointManager& Circuit(const std::vector<Vec3>& points) {
    const BuildScope scope;
    GameObject& root = GameObject::Create("circuit");
    WaypointManager& circuit = root.Add<WaypointManager>();
    // Without smoothing the route runs straight from point to point, so distances can be worked
    // out by hand.
    circuit.smoothNodes = false;
    for (const Vec3& point : points) {
      circuit.listWaypointNodes.waypoints.push_back(root.AddChild("point", point).transform());
    }
    return circuit;
  }
};

TEST_F(CircuitTest, WrapsRoundAndSurvivesHavingNoLength) {
  // The sides are 50, 40 and 30 long, 120 in all. Minus 10 wraps to 110, which is 10 before the
  // start on the last side, at (0, 0, 10).
  const Vec3 wrapped = Circuit({{0, 0, 0}, {40, 0, 30}, {0, 0, 30}}).GetRoutePosition(-10);
  EXPECT_LT(glm::distance(wrapped, Vec3(0, 0, 10)), 1e-3f);
  // No points, one point and two points in the same place all give a route of zero length.
  // Wrapping and direction would divide by that length, so the results must be plain values: the
  // origin, the point itself and a zero direction.
  EXPECT_EQ(Circuit({}).GetRoutePoint(5).position, Vec3());
  EXPECT_EQ(Circuit({kUp}).GetRoutePoint(5).position, kUp);
  EXPECT_EQ(Circuit({kUp, kUp}).GetRoutePoint(5).direction, Vec3());
}

using CarEngineTest = RuntimeTest;

TEST_F(CarEngineTest, AirDragHoldsBackAlongTheCarWhicheverWayItFaces) {
  constexpr float kSpeed = 30;  // Metres a second.
  GameObject& car = GameObject::Create("car");
  Rigidbody& body = car.Add<Rigidbody>(1000);
  body.useGravity = false;
  CarEngine& engine = car.Add<CarEngine>();
  for (Ref<WheelCollider>& wheel : engine._wheelColliders) {
    wheel = car.AddChild("wheel").Add<WheelCollider>();
  }
  // Facing along world X, the car would show drag worked out on the wrong axes as sideways speed
  // or as no slowing at all.
  car.transform().SetRotation(Euler(0, 90, 0));
  body.SetVelocity(car.transform().Forward() * kSpeed);
  Wait(1);
  const Vec3 velocity = car.transform().InverseTransformDirection(body.Velocity());
  EXPECT_LT(velocity.z, kSpeed - 0.2f);
  EXPECT_NEAR(velocity.x, 0, 0.01f) << "drag never pushes it sideways";
}

using ShopTest = PlayTest;

TEST_F(ShopTest, ExchangesOnceDealsABonusAndRefusesThePoor) {
  // Enough for one exchange at 50 but not for a second.
  EditSave([] { Prefs::SetInt(keys::kDiamond, 60); });
  Launch("Shop");
  Tap("AskConfirmation#1");
  Wait(0.3f);
  EXPECT_EQ(Label("confirmationLabel"),
            "Are you sure you wish to get 25,000 Cash in exchange for 50 Diamonds?");
  Tap("Confirm");
  // Confirming again at once must be refused. The balances prove that one exchange went through:
  // 60 less 50 leaves 10 diamonds, and 25,000 was added to 10,000 cash.
  EXPECT_FALSE(GameObject::FindAll<ShopManager>().front()->Confirm());
  EXPECT_EQ(Prefs::GetInt(keys::kCash), 35000);
  EXPECT_EQ(Prefs::GetInt(keys::kDiamond), 10);

  TapWhenReady("ContinueButton");
  TapWhenReady("Card3");
  EXPECT_FALSE(CanTap("Card1"));
  // The bonus is dealt by chance, so the gain over the balances just checked must match one of
  // three prizes, in cash or diamonds but not both.
  const std::pair won(Prefs::GetInt(keys::kCash) - 35000, Prefs::GetInt(keys::kDiamond) - 10);
  EXPECT_TRUE(won == std::pair(100000, 0) || won == std::pair(0, 40) || won == std::pair(70000, 0));
  TapWhenReady("ContinueEndButton");

  // Read again because the bonus may have changed it; the refused exchange must leave it as it is.
  const int cash = Prefs::GetInt(keys::kCash);
  Tap("AskConfirmation#2");
  TapWhenReady("CloseNotEnoughDiamonds");
  EXPECT_EQ(Prefs::GetInt(keys::kCash), cash);
}

TEST_F(ShopTest, OnlyALongSwipeTurnsThePageAndNeverPastTheEnd) {
  Launch("Shop");
  const Ref<CustomScollView> view = GameObject::FindAll<CustomScollView>().front();
  // Each swipe starts at 0.5. Ending at 0.53 is too short and leaves page 2, ending at 0.7 goes
  // back a page, a third such swipe stays at page 0, and ending at 0.3 goes forward.
  const std::pair<const char*, int> swipes[] = {
      {"0.53", 2}, {"0.7", 1}, {"0.7", 0}, {"0.7", 0}, {"0.3", 1}};
  for (const auto& [to, page] : swipes) {
    for (const std::string at : {"0.5", "0.52", to}) {
      Do("press scrollRect " + at + " 0.9");
      Wait(0.05f);
    }
    Do("release scrollRect");
    Wait(1);
    EXPECT_EQ(view->index, page);
    // The page itself must have come to the middle of the screen, 640 across; the index could
    // change without it.
    EXPECT_NEAR(view->objChil[page]->ScreenRect().Center().x, 640, 1);
  }
}

using WorkbenchToolsTest = PlayTest;

TEST_F(WorkbenchToolsTest, EachToolDoesItsJob) {
  Launch("Workbench");
  // The cube is replaced by the result of the cut. A plain cube has 12 triangles, so more than
  // that shows that the sphere left its mark.
  EXPECT_FALSE(GameObject::Find("Cube"));
  EXPECT_GT(GameObject::Find("Cube minus Sphere")->Get<MeshRenderer>()->mesh->TriangleCount(), 12);

  EXPECT_FALSE(Sees("A COPY OF A HIDDEN WIDGET"));
  Tap("LetGo");
  EXPECT_TRUE(Sees("A COPY OF A HIDDEN WIDGET"));

  // The key is released between the shots, and the second must get the next number and not replace
  // the first.
  for (const char* file : {"screenshot1.png", "screenshot2.png"}) {
    Do("key F9 down");
    Wait(0.05f);
    Do("key F9 up");
    Wait(0.05f);
    EXPECT_TRUE(std::filesystem::exists(saveDir.Path() / file));
  }

  const Transform& car = GameObject::Find("ScriptedCar")->transform();
  const float parkedX = car.Position().x;
  Tap("SendPlayer");
  Wait(8);
  EXPECT_GT(car.Position().x - parkedX, 15);
  EXPECT_LT(car.Position().x - parkedX, 25) << "it stops short of its goal";

  EXPECT_EQ(GameObject::Find("ShopIconSpawner")->transform().ChildCount(), 1);
  Tap("SceneOpenerButton");
  EXPECT_TRUE(WaitForScene("Shop"));
}

TEST_F(WorkbenchToolsTest, TheStandTheMapAndTheTimeStopEachDoTheirWork) {
  Launch("Workbench");
  Tap("InstallStandCar");
  Wait(0.1f);
  // These references are kept past the second install, where they test false once their objects
  // are destroyed, while the manager must then hold a new car.
  const Ref<GameObject> car = TheManager.carPartsSimple;
  ASSERT_TRUE(car);
  const Ref<GameObject> stand = GameObject::Find("CarStand");
  EXPECT_NEAR(glm::distance(car->transform().Position(), stand->transform().Position()), 0, 0.2f);
  for (const Ref<world::InstantiatorAwake>& cone :
       stand->GetAllInChildren<world::InstantiatorAwake>()) {
    EXPECT_EQ(cone->transform().ChildCount(), 1);
  }
  Tap("InstallStandCar");
  Wait(0.1f);
  EXPECT_FALSE(car) << "the old car stays on the new stand";
  EXPECT_FALSE(stand);
  EXPECT_TRUE(TheManager.carPartsSimple);

  Tap("OpenMap");
  Wait(0.5f);
  const std::vector<Ref<world::CursorProperties>> cursors =
      GameObject::FindAll<world::CursorProperties>();
  ASSERT_FALSE(cursors.empty());
  const world::CursorProperties& last = *cursors.back();
  // The number after the hash counts from 0 among widgets of the same name, so the last one is the
  // size less one.
  Tap("ChallengeMapInfoButton#" + std::to_string(cursors.size() - 1));
  Wait(0.5f);
  EXPECT_EQ(Label("mapChallengeNameLabel"), last.cursorEventName);
  EXPECT_EQ(Label("mapChallengeBetLabel"), FormatGrouped(last.eventProperties->winCash));
  EXPECT_EQ(TheManager.mapChallengeInfoParent->transform().LocalPosition(),
            last.transform().LocalPosition());
  Tap("CloseMap");

  Tap("StopTime");
  EXPECT_EQ(Time::Scale(), 0);
  // This button both starts time again and hides itself, so it cannot be tapped twice.
  Tap("DisableObjectButton");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(CanTap("DisableObjectButton"));

  Tap("ClearBodies");
  Wait(0.1f);
  EXPECT_EQ(GameObject::Find("Pile")->transform().ChildCount(), 0);

  // Listed in the order in which the taps bring them up; the fourth tap closes the round.
  for (const char* view : {"ArielCam", "CFMMouseOrbit", "Camera_Flyby", "Camera"}) {
    Tap("NextCamera");
    EXPECT_TRUE(GameObject::Find(view)) << "the views go round and back to the first";
  }
}

}  // namespace
}  // namespace test
