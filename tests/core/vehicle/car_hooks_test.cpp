// What ties the car to the game: dents, the ground, nitro, crashes and the overturn reset.
#include "core/car/stock_car_properties.h"
#include "core/vehicle/vantor_camera.h"
#include "support/arena.h"

namespace test {
namespace {

class CarHooksTest : public ArenaTest {
 protected:
  // Tests call Open again to start another run from what has been saved.
  void SetUp() override { Open(); }

  // Returns a copy, so a snapshot stays as it was when the mesh is dented later.
  static std::vector<Vec3> Body() { return Car().deformableMeshFilters.at(0)->mesh->vertices; }
  void HitTheWall() {
    Place(arena::kWall + kForward * 5.0f, 180, 60);
    Wait(1);
  }
};

TEST_F(CarHooksTest, DentsAreWhereItHitLastToTheNextRunAndAreRepaired) {
  const std::vector<Vec3> undented = Body();
  HitTheWall();
  const std::vector<Vec3> dented = Body();
  float deepest = 0;
  for (std::size_t i = 0; i < dented.size(); ++i) {
    // The car points along positive z, so a front vertex that was pushed in has a smaller z than
    // before.
    deepest = std::max(deepest, undented[i].z - dented[i].z);
    // Only vertices more than 0.5 ahead of the middle may have moved, as the car hit the wall with
    // its front.
    ASSERT_TRUE(dented[i] == undented[i] || undented[i].z > 0.5f);
  }
  EXPECT_GT(deepest, 0.08f);

  Open();
  EXPECT_TRUE(Prefs::GetString("dataMesh_0130").starts_with("[{\"x\":"));
  EXPECT_TRUE(Body() == dented);
  Car().repairNow = true;
  Wait(0.1f);
  EXPECT_TRUE(Body() == undented);
  // The repair has to reach the save too, or the old dents would return with this run.
  Open();
  EXPECT_TRUE(Body() == undented);
}

TEST_F(CarHooksTest, ABadDentRecordIsIgnored) {
  const std::vector<Vec3> undented = Body();
  // The last text is valid JSON but holds a single vertex, which cannot match the mesh.
  for (const char* text : {"", "[{\"x\":1", "[1,2]", R"([{"x":0.5,"y":1.0,"z":-2.25}])"}) {
    EditSave([text] { Prefs::SetString("dataMesh_0130", text); });
    Open();
    EXPECT_TRUE(Body() == undented) << text;
  }
}

TEST_F(CarHooksTest, AnotherCarInTheSceneNeverOverwritesThePlayersDents) {
  HitTheWall();
  const std::vector<Vec3> dented = Body();
  // This one has the same car ID as the player's, so it would write to the same record.
  Instantiate("CarPrefabs/130_Car", Vec3(20, 0, 0));
  Instantiate("CarPrefabs/131_Car", Vec3(40, 0, 0));
  Wait(0.1f);
  Open();
  EXPECT_TRUE(Body() == dented);
  EXPECT_FALSE(Prefs::HasKey("dataMesh_0131"));
}

TEST_F(CarHooksTest, EachWheelOnLooseGroundAddsDragAndDust) {
  // Fixed at 1, so that the figures below do not depend on the stock ability of the car.
  TheManager.currentOffroadAbility = 1;
  Place(arena::kSand + Vec3(0, 0.2f, -30));
  Wait(1);
  EXPECT_EQ(Car().sandValue, 1);
  // Each wheel on sand adds 0.05 to the 0.1 of firm ground: four give 0.3 and the two rear ones
  // 0.2.
  EXPECT_FLOAT_EQ(Car().rigid->drag, 0.3f);
  EXPECT_EQ(TheManager.skidMat->color, (Color{1, 0.5f, 0, 1}));

  // With only its rear wheels on the sand.
  Place(arena::kSand + Vec3(0, 0.2f, -0.5f));
  Wait(1);
  EXPECT_FLOAT_EQ(Car().rigid->drag, 0.2f);
  EXPECT_FLOAT_EQ(Car().defaultOffroadParticle->startColor.a, 0.35f);

  Place(arena::kRough + Vec3(0, 3, -50));
  Wait(2);
  EXPECT_EQ(Car().offroadValue, 1);
  EXPECT_FALSE(Car().defaultOffroadParticle->emissionEnabled);

  Place({});
  Wait(1);
  EXPECT_FLOAT_EQ(Car().rigid->drag, 0.1f);
  EXPECT_FALSE(TheManager.offroadAudioSource->Running());
}

TEST_F(CarHooksTest, NitroDrainsWidensTheViewAndRefillsSlowly) {
  const float view = TheManager.vantor_camera->TPSMinimumFOV;
  Drive("Shift", 2);
  // Two seconds take 30 from a tank of 100; the ten seconds without the key then give back only 3.
  EXPECT_NEAR(Car().NoS, 70, 0.7f);
  EXPECT_EQ(TheManager.vantor_camera->TPSMinimumFOV, view + 7);
  Drive("", 10);
  EXPECT_NEAR(Car().NoS, 73, 0.7f);
  EXPECT_EQ(TheManager.vantor_camera->TPSMinimumFOV, view);
}

TEST_F(CarHooksTest, CrashDetectionStaysDisarmedUntilTheSlowingEases) {
  // Takes the drop from the speed and runs one physics step by hand, so that this step sees
  // exactly that loss. The result is true while detection is armed.
  const auto armedAfterDrop = [this](float drop) {
    Car().rigid->SetVelocity(Car().rigid->Velocity() - kForward * drop);
    Car().FixedUpdate();
    return Car().slowed;
  };
  Place({}, 0, 150);
  EXPECT_TRUE(armedAfterDrop(0));
  EXPECT_TRUE(armedAfterDrop(4.5f));
  EXPECT_FALSE(armedAfterDrop(6));
  // The same 4.5 that left it armed above does not arm it again: disarming takes more than 4.5,
  // and arming again takes less.
  EXPECT_FALSE(armedAfterDrop(4.5f));
  EXPECT_TRUE(armedAfterDrop(3));
}

TEST_F(CarHooksTest, ACarOnItsRoofIsPutBackAfterThreeSeconds) {
  // The roll of 180 puts it on its roof, and the yaw of 40 is there to show that the reset keeps
  // the heading.
  TheManager.MoveCar({0, 1.6f, 0}, Euler(0, 40, 180));
  Wait(2.8f);
  EXPECT_LT(Upright(), -0.9f);
  Wait(3);
  EXPECT_GT(Upright(), 0.99f);
  EXPECT_NEAR(Car().transform().EulerAngles().y, 40, 5);
}

TEST_F(CarHooksTest, ItDoesNotDriveWithoutControlHealthOrAnEngineOrAgainstTheHandbrake) {
  const auto drives = [this](std::string_view keys = "Up") {
    Place({});
    Drive(keys, 0.9f);
    return Car().speed > 1;
  };
  EXPECT_FALSE(drives("Up Space"));
  Car().canControl = false;
  EXPECT_FALSE(drives());
  Car().canControl = true;
  TheManager.scp->hp = 0;
  EXPECT_FALSE(drives());
  TheManager.scp->hp = 1;
  Car().KillEngine();
  EXPECT_FALSE(drives());
  Car().StartEngine();
  // Starting the engine takes longer than this first run of 0.9 seconds, so only the second one
  // moves the car.
  EXPECT_FALSE(drives());
  EXPECT_TRUE(drives());
}

TEST_F(CarHooksTest, OnDisplayItRestsAtItsStanceAndOnlySteers) {
  TheManager.menu = true;
  TheManager.SetSuspension(0, 0.02f);
  Wait(2);
  const float low = Position().y;
  TheManager.SetSuspension(0, 0.22f);
  Drive("Up Left", 2);
  // Raising the stance by 0.2 lifts the body by half of that.
  EXPECT_NEAR(Position().y - low, 0.1f, 0.005f);
  EXPECT_NEAR(Position().z, 0, 0.01f);
  const Transform& wheel = *Car().Wheel(kFrontLeft).wheelModel;
  // A wheel centre one radius above 0 means that the tyre just touches the ground.
  EXPECT_NEAR(wheel.Position().y, Car().Wheel(kFrontLeft).wheelCollider().radius, 0.005f);
  EXPECT_NEAR(YawOf(wheel.Right()), 90 - Car().steerAngle, 0.5f);
}

}  // namespace
}  // namespace test
