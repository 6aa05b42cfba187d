// The proving ground's figures, measured with the keys alone.
#include "content/cars/car_table.h"
#include "core/keys.h"
#include "core/vehicle/vantor_camera.h"
#include "support/arena.h"

namespace test {
namespace {

class HandlingTest : public ArenaTest {
 protected:
  void SetUp() override { Open(); }

  /// Starts again in that car, with the named upgrades at `level` and the others at 0.
  void Reopen(const std::string& id, int level = 0, std::string_view upgrades = {}) {
    // Each level is written before the car is opened, and the parts that were not chosen are set
    // to 0, so nothing from an earlier call lingers. For example, Reopen("130", 5, "Tire") stores
    // 5 under 130CurrentTireLevel and 0 for the other five parts, while no name at all gives every
    // part the level.
    Prefs::SetString(keys::kCurrentCarID, id);
    for (const char* part : {"Engine", "Turbo", "Tire", "Transmission", "Nitro", "Suspension"}) {
      const bool chosen = upgrades.empty() || upgrades == part;
      Prefs::SetInt(fmt::format("{}Current{}Level", id, part), chosen ? level : 0);
    }
    // The ride height has a key of its own, apart from the Suspension level, and goes back to the
    // car's stock value whichever level was chosen.
    Prefs::SetFloat(id + "CurrentSuspensionHeightValue",
                    content::CarEntryOf(id).stock.stockSuspensionHeight);
    Open();
  }
  // Puts the car at the origin and lets it settle for 0.2 s, which is not counted, then times the
  // keys until the speed is reached. The car is left running at that speed, and some tests drive
  // straight on from there.
  float SecondsTo(float kmh, std::string_view keys = "Up") {
    Place({});
    Wait(0.2f);
    return TimeUntil(keys, [kmh] { return Car().speed >= kmh; });
  }
  /// In m/s², in a steady bend.
  float Cornering(float kmh) {
    // The pull in a bend is the rate of turn times the speed. The first 1.5 s let the bend become
    // steady, and the angle is then taken over exactly one second, so it is already a rate. At 90
    // km/h, or 25 m/s, a turn of 20 degrees in that second is 0.349 rad and gives 8.7 m/s².
    Place({-100, 0, 300}, 0, kmh);
    Drive("Up Right", 1.5f);
    const Vec3 before = Car().rigid->Velocity();
    Drive("Up Right", 1);
    return AngleBetween(before, Car().rigid->Velocity()) * kDegToRad * Car().speed / kKmhPerMps;
  }
  void StartDrift(float kmh, float tapSeconds = 0.15f) {
    Place({-80, 0, 300}, 0, kmh);
    Drive("Up Right Space", tapSeconds);
    Drive("Up Right", 0.8f);
  }
};

TEST_F(HandlingTest, StandsStillOnTheFlatAndWithTheHandbrakeOnASlope) {
  // A point 12 m along the slope lies this much higher than its reference point. The car starts
  // half a metre above the surface there.
  const float height = 12 * std::tan(arena::kSlopeDegrees * kDegToRad);
  const Vec3 onSlope = arena::kSlope + Vec3(0, height + 0.5f, -12);
  for (const auto& [place, yaw, keys] : {std::tuple{Vec3(), 0, ""},
                                         {onSlope, 180, "Space"},
                                         {onSlope, 0, "Space"},
                                         {onSlope, 90, "Space"}}) {
    Place(place, yaw);
    // These four seconds let the drop and the springs die down. Only the ten seconds after them
    // count for creep and shiver.
    Drive(keys, 4);
    const Vec3 start = Position();
    float shiver = 0;
    Drive(keys, 10,
          [&] { shiver = std::max(shiver, glm::length(Car().rigid->AngularVelocity())); });
    EXPECT_LT(glm::distance(start, Position()), 0.05f) << yaw;
    EXPECT_LT(shiver, 0.005f) << yaw;
  }
}

TEST_F(HandlingTest, AcceleratesReachesItsTopSpeedStopsAndReverses) {
  const float sprint = SecondsTo(100);
  RecordProperty("secondsTo100", fmt::format("{:.2f}", sprint));
  EXPECT_GT(sprint, 5);
  EXPECT_LT(sprint, 8);
  // Carries on from the sprint without a new Place, so the car has the sprint's time and 22 s more
  // to reach its top speed.
  Drive("Up", 22);
  RecordProperty("topSpeed", fmt::format("{:.1f}", Car().speed));
  EXPECT_NEAR(Car().maxspeed, 180, 5);
  EXPECT_NEAR(Car().speed, Car().maxspeed, Car().maxspeed * 0.05f);
  EXPECT_EQ(Car().currentGear, Car().totalGears - 1);

  Place({}, 0, 100);
  // The car starts at z = 0 and heads along z, so its z when it stops is its braking distance.
  // From 100 km/h, 25 to 45 m means a mean deceleration of about 15.4 to 8.6 m/s².
  TimeUntil("Down", [] { return Car().speed < 1; });
  RecordProperty("stoppingMetres", fmt::format("{:.1f}", Position().z));
  EXPECT_GT(Position().z, 25);
  EXPECT_LT(Position().z, 45);
  EXPECT_NEAR(Position().x, 0, 0.2f);

  // The brake key held on from the standstill turns into reverse, and Up must then bring the car
  // out of reverse and forward again.
  Drive("Down", 2);
  EXPECT_EQ(Label("gearLabel"), "R");
  EXPECT_LT(Car().ForwardSpeed(), -4);
  Drive("Up", 3);
  EXPECT_GT(Car().ForwardSpeed(), 4);
}

TEST_F(HandlingTest, FullLockNeitherRollsNorSpinsIt) {
  for (const float kmh : {30, 60, 100, 140, 180}) {
    for (const std::string pedal : {"Up", "", "Down"}) {
      Place({0, 0, 300}, 0, kmh);
      float slip = 0;
      float upright = 1;
      for (const char* side : {"Right", "Left", "Right"}) {
        Drive(pedal + side, 1.2f, [&] {
          // Slip counts only while the car rolls forward, since with Down held it may stop or back
          // up, where the angle says nothing about grip. Both figures keep the worst moment of all
          // three turns.
          slip = std::max(slip, Car().ForwardSpeed() > 3 ? Slip() : 0);
          upright = std::min(upright, Upright());
        });
      }
      EXPECT_LT(slip, 12) << kmh << pedal;
      EXPECT_GT(upright, 0.99f) << kmh << pedal;
    }
  }
}

TEST_F(HandlingTest, TurnsRoundWithinTwelveMetresAtAWalk) {
  Bounds path;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    // The throttle is given only below 6 km/h, which holds a walking pace while the steering stays
    // at full lock.
    Drive(Car().speed < 6 ? "Up Right" : "Right", Runtime::kFrameSeconds);
    path.Include(Position());
  }
  // The extent of the path is the diameter of the circle that the car's position draws. Nearly
  // equal extents in x and z show that it went all the way round.
  RecordProperty("turningCircle", fmt::format("{:.1f}", path.Size().x));
  EXPECT_NEAR(path.Size().x, path.Size().z, 1);
  // The 2 m allow for a metre of body on either side, so the path itself must measure less than 10
  // m across.
  EXPECT_LT(path.Size().x + 2, 12);
}

TEST_F(HandlingTest, ATapOfTheHandbrakeStartsADriftThatHoldsAndThenStraightens) {
  for (const auto& [kmh, tap] : {std::pair{60, 0.07f}, {80, 0.15f}, {100, 0.5f}}) {
    StartDrift(kmh, tap);
    Drive("Up Right", 6, [&] {
      // Checked on each callback for six seconds with the handbrake released, so the drift has to
      // hold by itself, with its angle between 20 and 46 degrees.
      ASSERT_TRUE(Car().driftingNow) << kmh;
      ASSERT_NEAR(Car().SlipAngle(), 33, 13) << kmh;
      ASSERT_GT(Car().speed, 45) << kmh;
    });
    EXPECT_TRUE(Car().Wheel(kRearLeft).particles.front()->emissionEnabled);
    // The drift flag must clear within the first 1.2 s without keys. The second 1.2 s are for the
    // remaining slip to fade.
    Drive("", 1.2f);
    EXPECT_FALSE(Car().driftingNow) << kmh;
    Drive("", 1.2f);
    EXPECT_LT(Slip(), 1) << kmh;
    EXPECT_FALSE(TheManager.driftMode);
  }
}

TEST_F(HandlingTest, ADriftSwapsSidesWithoutEnding) {
  StartDrift(80);
  // A drift to the right has a positive slip angle and one to the left a negative one, so the
  // angle passes through zero here while the drift flag has to stay set.
  Drive("Up Left", 2, [] { ASSERT_TRUE(Car().driftingNow); });
  EXPECT_LT(Car().SlipAngle(), -20);
}

TEST_F(HandlingTest, FliesOffTheRampLandsAndDrivesOn) {
  Place(arena::kRamp + kForward * 5.0f, 180, 100);
  // Both conditions are needed: a small hop on the way up also lifts all four wheels, but not to a
  // height of 2 m.
  TimeUntil("Up", [] { return Car().GroundedWheels() == 0 && Position().y > 2; });
  const Vec3 takeOff = Position();
  TimeUntil("Up", [] { return Car().GroundedWheels() > 0; });
  RecordProperty("jumpMetres", fmt::format("{:.1f}", takeOff.z - Position().z));
  EXPECT_GT(takeOff.z - Position().z, 20);
  Drive("Up", 1, [] { ASSERT_GT(Upright(), 0.95f); });
  EXPECT_EQ(Car().GroundedWheels(), 4);
  EXPECT_GT(Car().speed, 90);
  EXPECT_NEAR(Position().x, arena::kRamp.x, 1);
  EXPECT_TRUE(Car().repaired);
}

TEST_F(HandlingTest, TakesAKerbAndRoughGroundAtAnyStance) {
  for (const float stance : {0.02f, 0.14f, 0.5f}) {
    TheManager.SetSuspension(15, stance);
    for (const Vec3& hazard : {arena::kKerb, arena::kRough}) {
      Place(hazard + Vec3(0, 0.3f, 15), 180, 80);
      Drive("Up", 5, [&] { ASSERT_GT(Upright(), 0.85f) << stance; });
      // The run starts 15 m before the hazard, so this asks for 85 m in 5 s, a mean of 61 km/h
      // after entering at 80.
      EXPECT_LT(Position().z, hazard.z - 70) << stance;
      EXPECT_TRUE(Car().repaired) << stance;
    }
  }
}

TEST_F(HandlingTest, PassesThroughNoWallAndNoGround) {
  // At 300 km/h the car covers about 83 m in a second, which is more than a metre in each frame,
  // so a check of its end positions alone could miss a wall.
  Place(arena::kWall + kForward * 20.0f, 180, 300);
  Drive("", 2, [] { ASSERT_GT(Position().z, arena::kWall.z); });
  for (const Vec3& above : {Vec3(0, 200, 0), arena::kRough + Vec3(0, 200, -50)}) {
    Place(above);
    Drive("", 10, [] { ASSERT_GT(Position().y, -0.6f); });
    EXPECT_EQ(Car().GroundedWheels(), 4);
  }
}

TEST_F(HandlingTest, AWallDeflectsItWithoutSpinningOrTippingIt) {
  // The wall runs along z. A slanting approach must end up nearly parallel to it, at heading 0,
  // while a head-on one keeps its heading of 90.
  for (const auto& [approach, after] : {std::pair{20, 0}, {45, 0}, {90, 90}}) {
    Place({150, 0, 400}, approach, 180);
    Drive("Up", 2, [] { ASSERT_GT(Upright(), 0.95f); });
    EXPECT_NEAR(DeltaAngle(after, Car().transform().EulerAngles().y), 0, 20) << approach;
  }
}

TEST_F(HandlingTest, ATweenedPlatformCarriesItAndAHammerKnocksItAside) {
  // Builds a kinematic box that waits for one second and then eases from one place to the other.
  // The returned transform lets a test follow it.
  const auto mover = [](Vec3 from, Vec3 to, Vec3 size, float seconds) -> Transform& {
    GameObject& object = GameObject::Create("Mover");
    object.transform().SetPosition(from);
    object.Add<Rigidbody>().SetKinematic(true);
    object.Add<BoxCollider>(size);
    MoveTweener& tweener = object.Add<MoveTweener>();
    tweener.from = from;
    tweener.to = to;
    tweener.delay = 1;
    tweener.duration = seconds;
    tweener.ease = Ease::kInOutCubic;
    return object.transform();
  };
  const Transform& deck = mover({0, 9.5f, 0}, {12, 15.5f, 15}, {8, 1, 8}, 6);
  Place({0, 10, 0});
  // The deck is 1 m thick, so half a metre above its middle is its top, where the car was placed.
  // Eight seconds cover the delay, the 6 s ride and a second at rest.
  Drive("", 8, [&] { ASSERT_LT(glm::distance(Position(), deck.Position() + kUp / 2.0f), 0.4f); });

  mover({-8, 1, 100}, {4, 1, 100}, Vec3(2), 2);
  Place({0, 0, 100});
  Wait(4);
  // The hammer is 2 m wide and its middle stops at x = 4, so its front face ends at x = 5 and the
  // car must lie beyond that.
  EXPECT_GT(Position().x, 5.5f);
}

TEST_F(HandlingTest, EachUpgradeHelpsAndNitroKicks) {
  // The three baselines come from the car that SetUp opened, so they are taken before any Reopen
  // changes the stored levels.
  const float sprint = SecondsTo(120);
  const float nitro = SecondsTo(120, "Shift");
  const float cornering = Cornering(90);
  EXPECT_LT(nitro, sprint * 0.65f);
  for (const char* upgrade : {"Engine", "Turbo", "Transmission"}) {
    Reopen("130", 5, upgrade);
    EXPECT_LT(SecondsTo(120), sprint - 0.15f) << upgrade;
  }
  for (const char* upgrade : {"Tire", "Suspension"}) {
    Reopen("130", 5, upgrade);
    EXPECT_GT(Cornering(90), cornering + 0.25f) << upgrade;
  }
  Reopen("130", 5, "Nitro");
  EXPECT_LT(SecondsTo(120, "Shift"), nitro - 0.1f);
}

TEST_F(HandlingTest, EveryCarIsDrivableStockAndFullyTuned) {
  for (const content::CarEntry& entry : content::CarTable()) {
    for (const int level : {0, 20}) {
      SCOPED_TRACE(fmt::format("car {} at level {}", entry.stock.carID, level));
      Reopen(entry.stock.carID, level);
      EXPECT_LT(SecondsTo(100), 8);
      Drive("Up", 14);
      EXPECT_GT(Car().speed, Car().maxspeed * 0.85f);
      EXPECT_NEAR(Position().x, 0, 2);
      // The multiplier can raise the limit but not lower it: 1.5 allows 45, while 0.5 still allows
      // 30.
      EXPECT_LE(Car().turboBoost, 30 * std::max(1.0f, Car().turboLevelMultiplier));
      Place({0, 0, 300}, 0, 150);
      for (const char* keys : {"Up Right", "Up Left", "Down Right"}) {
        Drive(keys, 1, [] { ASSERT_TRUE(Slip() < 13 && Upright() > 0.98f) << Slip(); });
      }
      StartDrift(80);
      Drive("Up Right", 3, [] { ASSERT_TRUE(Car().driftingNow && Slip() < 55) << Slip(); });
    }
  }
}

TEST_F(HandlingTest, TheChaseCameraIsSmoothAtEveryTimeScale) {
  for (const float scale : {1.0f, 0.3f, 0.2f}) {
    // The previous round leaves time slowed, and the approach has to be the same for every scale.
    Time::SetScale(1);
    Place({-100, 0, 300}, 0, 100);
    Drive("Up Right", 2);
    Time::SetScale(scale);
    Drive("Up Right", 0.1f);
    // Judder shows as a change, from frame to frame, in how fast the car crosses the picture.
    std::vector<Vec3> seen;
    Drive("Up Right", 1.5f, [&] {
      seen.push_back(TheManager.vantor_camera->cam->transform().InverseTransformPoint(Position()));
    });
    for (std::size_t i = 2; i < seen.size(); ++i) {
      // This is the change in the step between frames. Depths of 7.50, 7.51 and 7.52 give 0 and
      // pass, since a steady drift is smooth, while 7.50, 7.51 and 7.50 give 0.02 and fail.
      ASSERT_LT(glm::length(seen[i] - 2.0f * seen[i - 1] + seen[i - 2]), 0.002f) << scale;
    }
    EXPECT_NEAR(seen.back().z, 7.5f, 2) << scale;
  }
}

}  // namespace
}  // namespace test
