// Stunts, fuel, repairs, pickups, gates and the tutorial, as a driver meets them.
#include "content/props/props.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/vehicle/vehicle_wheel.h"
#include "rewards/gift_ctrl.h"
#include "support/drive.h"
#include "world/guide/gates.h"
#include "world/service/ui_lost_gar_ctrl.h"
#include "world/small/object_helpers.h"

namespace test {
namespace {

class OpenWorld : public DriveTest {
 protected:
  // Writes one value of the first car straight into the save. The tests call it from the function
  // they hand to Begin, so that the world starts with it.
  static void SetCarKey(const char* suffix, float value) {
    Prefs::SetFloat(std::string(kFirstCarID) + suffix, value);
  }

  // The car must be moving, because the wall is put along its velocity and turned to face it. The
  // distance runs to the middle of the wall, so its near face is a little closer.
  static void PutWallAhead(float metres) {
    GameObject& wall = GameObject::Create("Wall");
    const Vec3 way = Normalized(Flat(Car().rigid->Velocity()));
    wall.transform().SetPose(Position() + way * metres, LookRotation(way));
    wall.Add<BoxCollider>(Vec3(40, 10, 2));
  }

  // Space is held for the first 0.4 s alone; after that, gas and steering keep the slide going
  // until the score passes the given metres. The car is still drifting on return, so the caller
  // decides how the drift ends.
  void DriftUntil(float metres) {
    PutOnPlaza(90);
    Drive("Up Left Space", 0.4f);
    TimeUntil(
        "Up Left", [metres] { return Menu().scoring.scoreToShow > metres; }, 6);
  }

  /// Metres by which the deepest point of the tyre's tread lies below the ground.
  static float Sunk(VehicleWheel& wheel) {
    const float radius = wheel.wheelCollider().radius;
    const Transform& model = *wheel.wheelModel;
    const Vec3 axle = model.Rotation() * kRight;
    // Taken from the axle and the world's up, this direction is level and does not depend on how
    // far the model has rolled.
    const Vec3 ahead = Normalized(glm::cross(axle, kUp));
    // A wheel with no ground under any sample keeps this value, which reads as far above the
    // ground.
    float deepest = -radius;
    for (float across = -0.5f; across <= 0.5f; across += 0.125f) {
      // The samples stop at 0.9 of the radius on both sides of the axle, short of the tyre's front
      // and rear ends.
      for (float along = -0.9f; along <= 0.9f; along += 0.05f) {
        const Vec3 at = model.Position() + axle * (across * wheel.width) + ahead * (along * radius);
        // Height of the round tread at this sample: a full radius below the axle at 0, and 0.8 of
        // the radius below it at 0.6.
        const float tread = at.y - radius * std::sqrt(1 - along * along);
        // The ray starts a metre above the axle's height and ends a metre below it, so a kerb that
        // reaches into the tyre is still met from above.
        if (const auto ground = Physics::Raycast(at + kUp, -kUp, 2, {.bodies = false})) {
          deepest = std::max(deepest, ground->point.y - tread);
        }
      }
    }
    return deepest;
  }

  // Half a unit of fuel is burnt on the plaza until the rescue can be paid for. The pop-up is
  // still open on return, and the callers carry on from there.
  void RunDry(int cash) {
    Begin(cash, [] { SetCarKey(car_keys::kGas, 0.5f); });
    PutOnPlaza(50);
    TimeUntil(
        "Up", [this] { return CanTap("CarRescueCash"); }, 5);
    Keys("");
    Wait(0.4f);
    EXPECT_EQ(World().gas, 0);
  }

  // Speed and a released handbrake must hold at the same moment, so a car that rolls while still
  // being held does not pass.
  void ExpectDrivable() {
    TimeUntil(
        "Up", [] { return Car().speed > 15 && Car().handbrakeInput == 0; }, 4);
  }
};

TEST_F(OpenWorld, AJumpIsPraisedAndPaysTenAMetre) {
  Begin(0);
  PutOnPlaza(90);
  Wait(0.5f);
  // The upward push is added to the velocity the car has, so it flies forward and covers a
  // distance that can be scored.
  Car().rigid->SetVelocity(Car().rigid->Velocity() + kUp * 8.0f);
  ASSERT_TRUE(WaitUntil([this] { return Sees("AWESOME JUMP!"); }, 3));
  ASSERT_TRUE(WaitUntil([this] { return Sees("BEST JUMP!"); }, 3));
  const float metres = Menu().scoring.bestJumpScore;
  // The praise comes before the pay: the cash is still 0 here and is in the save 1.6 s later. A
  // jump of 12.34 m pays 123.
  EXPECT_EQ(TheManager.cash, 0);
  Wait(1.6f);
  EXPECT_EQ(Prefs::GetInt(keys::kCash), RoundToInt(metres * 10));
  EXPECT_EQ(Label("scoreLabel"), "");
}

TEST_F(OpenWorld, ADriftPaysForWhatGoesBeyondTwentyMetres) {
  Begin(0);
  DriftUntil(35);
  EXPECT_EQ(Label("scoreTypeLabel"), "GOOD DRIFT!");
  TimeUntil(
      "", [] { return TheManager.cash > 0; }, 10);
  // Two for each metre beyond the first 20, so a drift of 35 m pays about 30. The tolerance leaves
  // room for rounding.
  EXPECT_NEAR(TheManager.cash, 2 * (Menu().scoring.bestDriftScore - 20), 2);
  EXPECT_FALSE(TheManager.driftMode);
}

TEST_F(OpenWorld, AWallLosesTheDriftAndItsPay) {
  Begin(0);
  // At 25 m the drift is already past the 20 m from which it pays, so the wall takes away a reward
  // that was due.
  DriftUntil(25);
  PutWallAhead(6);
  TimeUntil(
      "", [this] { return Sees("LOST!"); }, 2);
  Wait(4);
  EXPECT_EQ(TheManager.cash, 0);
  EXPECT_LT(Menu().scoring.bestDriftScore, 20);
}

TEST_F(OpenWorld, TheCashRescueIsPaidOnceAndFreesTheCar) {
  RunDry(4500);
  Tap("CarRescueCash");
  // The price is 2000 and the car starts with 4500, enough for two rescues. A second tap that was
  // charged would leave 500 instead of 2500.
  Try("tap CarRescueCash");
  EXPECT_EQ(TheManager.cash, 2500);
  EXPECT_GT(World().gas, 99);
  EXPECT_FALSE(Menu().uiLostGas->isGasStation);
  EXPECT_TRUE(Menu().giftCtrl->isCanOpen);
  Wait(3);
  ExpectDrivable();
}

TEST_F(OpenWorld, WithoutCashTheTowBringsTheCarToAStationForNothing) {
  // One short of the 2000 that the rescue costs.
  RunDry(1999);
  Tap("CarRescueCash");
  Wait(0.5f);
  EXPECT_TRUE(Sees("NOT ENOUGH CASH"));
  TapWhenReady("CloseCarRescue");
  Wait(2);
  TapWhenReady("CallRePairCar");
  // Read before the tow, so that the comparison below shows that the towed distance is not counted
  // as driven.
  const float driven = Menu().statistics.driveKM;
  WatchAd("CarRescueAds");
  TapWhenReady("CloseFullEnergy", 15);
  EXPECT_LT(glm::distance(Position(), World().gasPumpCtrl->carTrs->Position()), 2);
  EXPECT_EQ(TheManager.cash, 1999);
  EXPECT_NEAR(Menu().statistics.driveKM, driven, 0.02f);
  EXPECT_GT(World().gas, 99.5f);
  ExpectDrivable();
}

TEST_F(OpenWorld, AnEmptyTankCallsForATowToTheNearestStationFromItsGauge) {
  Begin(0, [] { SetCarKey(car_keys::kGas, 0); });
  PutOnPlaza();
  const auto distance = [](const Ref<GameObject>& station) {
    return glm::distance(station->transform().Position(), Position());
  };
  const std::vector<Ref<GameObject>> stations = GameObject::FindAllWithTag("gas_station");
  // Has to be worked out before the tow, since the projection measures from where the car is at
  // the time of the call.
  const Ref<GameObject> nearest = std::ranges::min(stations, {}, distance);
  const float driven = Menu().statistics.driveKM;
  // The number counts controls of the same name from 0, so this is the second one.
  TapWhenReady("CallRePairCar#1");
  EXPECT_TRUE(Sees("OUT OF FUEL"));
  WatchAd("CarRescueAds");
  ASSERT_FALSE(World().gasPumpCtrl) << "the warning has not chosen a station yet";
  TapWhenReady("CloseFullEnergy", 15);
  EXPECT_EQ(World().gasPumpCtrl.Get(), nearest->Get<world::GasPumpCtrl>().Get());
  EXPECT_LT(glm::distance(Position(), World().gasPumpCtrl->carTrs->Position()), 2);
  EXPECT_NEAR(Menu().statistics.driveKM, driven, 0.005f) << "towed, not driven";
  EXPECT_TRUE(World().objCarRescue->ActiveInHierarchy()) << "the truck stays parked";
  ExpectDrivable();
}

TEST_F(OpenWorld, AWreckCallsForHelpFromItsGaugeAndTheBackKeyTakesItHome) {
  Begin(0, [] { SetCarKey(car_keys::kHp, 0); });
  PutOnPlaza();
  Tap("CallRePairCar");
  // The pop-up covers the pause button, so the back key stands for the finger on GARAGE.
  EXPECT_TRUE(WaitUntil([&] { return CanTap("GoBackGaraNoPhone"); }));
  Do("key Escape down");
  Do("key Escape up");
  EXPECT_TRUE(WaitForScene("MainGarage"));
}

TEST_F(OpenWorld, AStationServesASlowCarAndLetsItDecline) {
  Begin(2000, [] { SetCarKey(car_keys::kGas, 19); });
  EXPECT_TRUE(Sees("LOW FUEL"));
  const Vec3 pump = Tagged("gas_station");
  // The car starts 12 m short of the pump and heads for it at 70 km/h. In 0.7 s that is about 13.6
  // m, so it passes the pump without being offered service.
  Put(pump - kRight * 12.0f, 90, 70);
  Wait(0.7f);
  EXPECT_FALSE(Sees("GAS STATION"));

  PutOnPlaza();
  Put(pump);
  TapWhenReady("CloseGasStation");
  EXPECT_TRUE(Menu().giftCtrl->isCanOpen);
  ExpectDrivable();
  // The trip to the plaza takes the car away from the pump, so that the next Put is a fresh
  // arrival.
  PutOnPlaza();
  Put(pump);
  TapWhenReady("GasStationCash");
  TapWhenReady("CloseFullEnergy");
  EXPECT_EQ(TheManager.cash, 0);
  EXPECT_GT(World().gas, 99.5f);
  EXPECT_FALSE(Menu().uiLostGas->isLostGas);
}

TEST_F(OpenWorld, AWreckStandsUntilItIsRepaired) {
  Begin(5000, [] { SetCarKey(car_keys::kHp, 1); });
  PutOnPlaza(100);
  PutWallAhead(8);
  TimeUntil(
      "Up", [this] { return CanTap("RepairCarByCash"); }, 3);
  // With the wall gone, nothing but the wreck's own state can keep the car standing during the
  // next 3 s.
  Destroy(GameObject::Find("Wall"));
  Wait(3);
  EXPECT_LT(Car().speed, 3);
  EXPECT_EQ(Prefs::GetInt(keys::kCountCrashCar), 1);
  Tap("RepairCarByCash");
  // The repair costs 2500 of the 5000. If the second tap were charged too, nothing would be left.
  Try("tap RepairCarByCash");
  EXPECT_EQ(Prefs::GetInt(keys::kCash), 2500);
  ExpectDrivable();
  EXPECT_EQ(Label("rePairHp"), "100");
}

TEST_F(OpenWorld, AWreckSavedBelowZeroShowsNoHealthAtAllOnEitherGauge) {
  Begin(0, [] { SetCarKey(car_keys::kHp, -9.3f); });
  EXPECT_EQ(Label("rePairHp"), "0");
  Launch("MainGarage");
  Wait(1);
  EXPECT_EQ(Label("hpText"), "0");
}

TEST_F(OpenWorld, APickupPaysByItselfOrThreefoldForAnAd) {
  Begin(0);
  PutOnPlaza();
  Instantiate("Props/Cash", Flat(Position()));
  Wait(2.5f);
  // The pay is held back while the offer of the ad stands: still 0 after 2.5 s, and 200 after 4 s.
  EXPECT_EQ(TheManager.cash, 0);
  Wait(1.5f);
  EXPECT_EQ(Label("cashText"), "200");

  const int diamonds = TheManager.diamond;
  content::AddDiamond(GameObject::Create("Hoard"), Flat(Position()), "test");
  WatchAd("ClaimBonuss");
  Wait(4);
  EXPECT_EQ(Prefs::GetInt(keys::kDiamond), diamonds + 3);
  // The key ends in the ID that was given to AddDiamond, which marks this diamond as taken.
  EXPECT_EQ(Prefs::GetInt("DiamondCollectedtest"), 1);
}

TEST_F(OpenWorld, ARestartZonePutsTheCarBackWithoutBurningFuel) {
  Begin(0);
  // Five metres below the restart level, so the car starts out already fallen through the world.
  Put({0, content::layout::kRestartLevel - 5, -700});
  Wait(4);
  EXPECT_NEAR(Position().y, 0, 0.5f);
  EXPECT_GT(World().gas, 99);
  EXPECT_EQ(TheManager.cash, 0);
  EXPECT_FALSE(Menu().faderEvent->ActiveInHierarchy());
  ExpectDrivable();
}

TEST_F(OpenWorld, APauseLeavesNoPopUpHanging) {
  Begin(0);
  DriftUntil(25);
  TimeUntil(
      "", [] { return TheManager.cash > 0; }, 10);
  // The pause comes right after the pay, while its labels may still be up. They must be empty once
  // play has gone on for 3 s.
  Tap("PauseGame");
  TapWhenReady("PlayGame");
  Wait(3);
  EXPECT_EQ(Label("bonusCashLabel"), "");
  EXPECT_EQ(Label("bestScoreLabel"), "");
}

TEST_F(OpenWorld, TyresThatStraddleAKerbRestOnItInsteadOfSinkingIn) {
  Begin(0);
  const float kerb = content::layout::kAvenueWidth / 2;
  // Along the kerb, and at a slant to it. A few millimetres are the tread's own squash, and the
  // tread between the points that the wheel feels may dip a little further.
  constexpr float kDeepest = 0.045f;
  for (const auto& [before, yaw] :
       {std::pair(0.8f, 90.0f), {0.7f, 90.0f}, {0.7f, 30.0f}, {0.6f, 30.0f}}) {
    // The avenue's middle is at z = 0, so the kerb is half a width away and the car's middle stops
    // short of it. At 90 degrees the car lies along the kerb.
    Put({-205, 0, kerb - before}, yaw);
    Wait(2);
    for (const Ref<VehicleWheel>& wheel : GameObject::FindAll<VehicleWheel>()) {
      EXPECT_LT(Sunk(*wheel), kDeepest) << before << " m before the kerb, at " << yaw;
    }
  }
}

TEST_F(OpenWorld, ABuildingBehindItsKerbStopsOrTurnsTheCarOnItsWheels) {
  Begin(0);
  // The shops across the avenue from the start, behind the pavement.
  const auto shops = Physics::Raycast({-150, 1, 0}, kForward, 30, {.bodies = false});
  // A normal that points back at the avenue shows that the ray met the front of the shops and not
  // a side or a slope.
  ASSERT_TRUE(shops && shops->normal.z < -0.99f);
  // Looks down from a metre in front of the wall, to find the raised pavement that the car has to
  // climb before the hit.
  const auto pavement = Physics::Raycast(shops->point + Vec3(0, 1, -1), -kUp, 3, {.bodies = false});
  ASSERT_TRUE(pavement && pavement->point.y > 0.1f);
  ASSERT_GT(shops->point.z, content::layout::kAvenueWidth / 2 + 3);
  // Degrees between the way and the wall, and km/h. A glancing hit goes on along the wall.
  for (const auto& [angle, kmh] : {std::pair(90.0f, 80.0f), {60.0f, 120.0f}, {30.0f, 80.0f}}) {
    // Head-on, at 90 degrees, gives a yaw of 0; a glancing 30 gives -60.
    const float yaw = angle - 90;
    const Vec3 way = Euler(0, yaw, 0) * kForward;
    // From 25 m away, 80 km/h reaches the wall in little more than a second, well within the 3 s
    // of driving.
    Put(Flat(shops->point) - way * 25.0f, yaw, kmh);
    const float health = World().hp;
    float least = 1;
    // The smallest value over the whole drive is kept, so a car that nearly tips and then falls
    // back is noticed as well.
    Drive("Up", 3, [&] { least = std::min(least, Upright()); });
    EXPECT_GT(least, 0.9f) << angle;
    EXPECT_GT(Upright(), 0.98f) << angle;
    EXPECT_EQ(Car().GroundedWheels(), 4) << angle;
    EXPECT_LT(World().hp, health) << angle;
    if (angle == 90) {
      EXPECT_LT(Car().speed, 5);
    } else {
      EXPECT_GT(Car().speed, 40) << angle;
    }
  }
}

TEST_F(OpenWorld, AGateSlowsTimeAndLetsTheCarIntoTheDesert) {
  Begin(0);
  Put({content::layout::kGateX - 70, 0, -3}, 90, 40);
  TimeUntil(
      "Up", [] { return Time::Scale() < 1; }, 6);
  TimeUntil(
      "Up", [] { return Position().x > content::layout::kGateX + 60; }, 10);
  // The slow motion must be over once the car is 60 m past the gate.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(World().hp, 100);
  EXPECT_EQ(Prefs::GetInt(world::saved::kAskLoadMap), 1);
  EXPECT_TRUE(World().desParent->ActiveInHierarchy());
}

TEST_F(OpenWorld, TheBossSpeaksAtEachTutorialPointAndThenLetsTheCarGo) {
  Begin(0, [] { Prefs::SetInt(world::saved::kTutPoint, 0); });
  for (const char* title : {"URBAN", "DESERT", "GARA"}) {
    EXPECT_NE(Label("distanceTxt"), "");
    // The point is looked up anew in each round, since the one that counts changes as the tutorial
    // moves on.
    Put(Tagged("TutPoint"));
    Wait(1);
    EXPECT_EQ(Label("nameMissionTxt"), title);
    Wait(2);
    EXPECT_EQ(Car().handbrakeInput, 0);
  }
  EXPECT_EQ(Label("distanceTxt"), "");
  EXPECT_EQ(Prefs::GetInt(world::saved::kTutPoint), 3);
}

TEST_F(OpenWorld, ThePhoneInTheYardAsksBeforeLeaving) {
  Begin(0);
  Put(Tagged("Gara"));
  Wait(0.5f);
  Tap("NoBackGara");
  Wait(0.5f);
  EXPECT_EQ(Time::Scale(), 1);
  // The car has to leave the yard and come back for the question to be asked a second time.
  PutOnPlaza();
  Put(Tagged("Gara"));
  Wait(0.5f);
  Tap("YesBackGara");
  EXPECT_TRUE(WaitForScene("MainGarage"));
}

TEST_F(OpenWorld, AStartersSignShowsOnlyWithinItsReach) {
  Begin(0);
  Show(World().starters.eventsParent);
  const auto starters =
      World().starters.eventsParent->GetAllInChildren<world::DistanceDisableObject>();
  // Checks that each sign is on exactly when the camera, not the car, is within that sign's own
  // distance, and returns how many are near.
  const auto shownNear = [&] {
    const Vec3 eye = TheManager.mainGamePlayCam->transform().Position();
    int near = 0;
    for (const Ref<world::DistanceDisableObject>& starter : starters) {
      const bool within = glm::distance(eye, starter->transform().Position()) < starter->distance;
      EXPECT_EQ(starter->objectToDisable->ActiveSelf(), within) << starter->gameObject().name;
      near += within ? 1 : 0;
    }
    return near;
  };
  Wait(0.1f);
  ASSERT_GT(starters.size(), 10u);
  const int nearStart = shownNear();
  // At least one sign must be out of reach, or the hiding would not be tested.
  EXPECT_LT(nearStart, std::ssize(starters));

  const Ref<world::DistanceDisableObject> far = *std::ranges::max_element(
      starters, {}, [](auto& s) { return glm::distance(Position(), s->transform().Position()); });
  Put(far->transform().Position() + kRight * 12.0f);
  Wait(0.5f);
  EXPECT_TRUE(far->objectToDisable->ActiveSelf());
  // Called for the checks inside it; the count is not needed here.
  shownNear();
}

}  // namespace
}  // namespace test
