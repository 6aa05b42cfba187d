// The whole way from an empty save to a second launch.
#include "core/records/data_car_manager.h"
#include "support/garage.h"

namespace test {
namespace {

class MainRoadTest : public GarageTest {
 protected:
  /// Closes any ad on the way.
  bool Reach(const std::string& scene) {
    return WaitUntil(
        [&] {
          // The result is dropped because an ad may or may not be up. The tap is repeated at each
          // poll, so an ad that opens late is closed too.
          Try("tap CloseAd");
          return Scenes::ActiveName() == scene;
        },
        20);
  }

  /// The car answers the gas key.
  void ExpectToDrive(const std::string& carID) {
    // A fatal failure here leaves just this helper, so the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(Reach("Freeroam"));
    Wait(2);
    EXPECT_EQ(TheManager.scp->carID, carID);
    const Vec3 start = TheManager.carObject->transform().Position();
    Do("key Up down");
    Wait(2);
    Do("key Up up");
    EXPECT_GT(glm::distance(Flat(start), Flat(TheManager.carObject->transform().Position())), 3);
  }
};

TEST_F(MainRoadTest, ANewPlayerDrivesComesBackBuysACarAndFindsItThereNextTime) {
  Launch();
  ASSERT_TRUE(Reach("Intro"));
  // TapToContinue is tapped for as long as it answers. EnterCar is tried in a poll where that tap
  // fails, and hitting it ends the wait.
  ASSERT_TRUE(WaitUntil([this] { return !Try("tap TapToContinue") && Try("tap EnterCar"); }, 20));
  ASSERT_TRUE(Reach("MainGarage"));
  Wait(1);
  EXPECT_EQ(Do("ui").find(R"("tappable":true)"), std::string::npos) << "it drives off by itself";
  EXPECT_EQ(Prefs::GetInt(keys::kStory), 1);
  EXPECT_EQ(Prefs::GetInt(keys::kCash), 10000);
  ASSERT_NO_FATAL_FAILURE(ExpectToDrive("130"));

  TheManager.cash = 30000;  // In place of a quarter of an hour's winnings.
  TapWhenReady("PauseGame");
  TapWhenReady("GoBackGara");
  ASSERT_TRUE(Reach("MainGarage"));
  Wait(1);
  EXPECT_EQ(Label("cashLabel"), "30,000");
  BrowseTo("131");
  for (const char* control : {"BuyCar", "ConfirmYes", "ClosePurchased", "BackButton", "Drive"}) {
    Use(control);
  }
  ASSERT_NO_FATAL_FAILURE(ExpectToDrive("131"));
  const int cash = TheManager.cash;
  // Starting from 30000, this holds if the purchase took over 20000 more than the drive brought
  // in.
  EXPECT_LT(cash, 10000);

  // The save is left as it stands, so the new car and the cash read above must come back from it.
  Launch();
  ASSERT_TRUE(Reach("MainGarage"));
  Wait(1);
  EXPECT_EQ(Label("txtNameCar"), StockOf("131").nameCar);
  EXPECT_EQ(Label("cashLabel"), FormatGrouped(cash));
  EXPECT_TRUE(OwnsCar("130"));
  EXPECT_TRUE(CanTap("Drive"));
}

}  // namespace
}  // namespace test
