// Browsing and buying cars, and driving off.
#include "core/records/data_game_manager.h"
#include "core/save/saved_values.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "support/garage.h"

namespace test {
namespace {

using ShowroomTest = GarageTest;

constexpr Color kOwnPaint{0.1f, 0.8f, 0.3f};

// Colours only car 130, so the same paint on any other car would mean that looks leak between
// them.
void PaintFirstCar() {
  SetColor(std::string(kFirstCarID) + car_keys::kCurrentBodyColor, kOwnPaint);
}

TEST_F(ShowroomTest, TheArrowsWalkTheLineUpAndEachCarWearsItsOwnLook) {
  Enter(PaintFirstCar);
  EXPECT_EQ(TheManager.carMainMaterial->color, kOwnPaint);
  EXPECT_FALSE(CanTap("leftArrow"));

  Tap("rightArrow");
  // Checked straight after the tap, with no wait: the controls must stop responding as soon as
  // they begin to leave, not when they are gone.
  for (const char* control :
       {"Drive", "SelectCarButton", "TimerMode", "OpenVisual", "OpenUpgrade"}) {
    EXPECT_FALSE(CanTap(control)) << control << " while it slides away from a locked car";
  }
  Wait(0.5f);
  EXPECT_EQ(Label("txtNameCar"), StockOf("131").nameCar);
  EXPECT_EQ(Label("priceLabel"), "28,000");
  // A car that is not owned shows no condition at all, rather than 0 or 100.
  EXPECT_EQ(Label("hpText"), "");
  EXPECT_EQ(TheManager.carMainMaterial->color, StockOf("131").stockColor);

  BrowseTo("141");
  EXPECT_FALSE(CanTap("rightArrow"));
  // Calls the update directly, since the arrow is already gone at the end of the line; the shown
  // car must remain 141.
  Garage().showroom.UpdateShowingCar();
  EXPECT_EQ(Garage().currentCarID, "141");
  Wait(2);
  // Browsing passed many cars, and each must have been removed when the next came. The two seconds
  // let the last one settle within 0.1 of its place.
  ASSERT_EQ(GameObject::FindAllWithTag("Player").size(), 1u);
  EXPECT_LT(glm::distance(TheManager.carObject->transform().Position(),
                          Garage().lineUp.carPosition->transform().Position()),
            0.1f);

  // Going back to the owned car must bring its saved paint back, both on the material and in the
  // save.
  Use("UpdateShowingMyCar");
  EXPECT_EQ(Label("txtNameCar"), StockOf("130").nameCar);
  EXPECT_EQ(TheManager.carMainMaterial->color, kOwnPaint);
  EXPECT_EQ(GetColor("130CurrentBodyColor"), kOwnPaint);
  EXPECT_TRUE(CanTap("Drive"));
  EXPECT_FALSE(CanTap("BuyCar"));
}

TEST_F(ShowroomTest, ACarCostsItsPriceOnceInCashOrInDiamonds) {
  // One car for each currency, with the wallet it draws on and the labels that show the balance
  // and the price.
  const struct {
    const char* car;
    const char* wallet;
    const char* walletLabel;
    const char* priceLabel;
  } cases[] = {{"131", keys::kCash, "cashLabel", "buyPriceLabel"},
               {"138", keys::kDiamond, "diamondLabel", "diamondConfirmPriceLabel"}};
  for (const auto& deal : cases) {
    SCOPED_TRACE(deal.car);
    Enter();
    const int price = StockOf(deal.car).price;
    // One unit short of the price, the nearest amount that must still be refused. The refusal also
    // has to disappear by itself within 0.7 seconds.
    Enter([&] { Prefs::SetInt(deal.wallet, price - 1); });
    BrowseTo(deal.car);
    Use("BuyCar");
    EXPECT_TRUE(Sees("NOT ENOUGH"));
    EXPECT_FALSE(CanTap("ConfirmYes"));
    Wait(0.7f);
    EXPECT_FALSE(Sees("NOT ENOUGH"));

    // Exactly the price, so that a completed purchase leaves 0.
    Enter([&] { Prefs::SetInt(deal.wallet, price); });
    BrowseTo(deal.car);
    Use("BuyCar");
    EXPECT_EQ(Label(deal.priceLabel), FormatGrouped(price));
    // Declining comes first and must leave the car unowned, with the same money still there for
    // the purchase below.
    Use("BuyNo");
    EXPECT_FALSE(OwnsCar(deal.car));

    const std::string car = deal.car;
    const StockCarProperties& stock = StockOf(car);
    // Keys that a purchase must leave as they were: absent for a car never owned. (Its nitro
    // level is written as 1 whenever the car's values are read.)
    const std::string untouched[] = {
        car + car_keys::kCarLedEnabled, car + car_keys::kCurrentCarLedColor,
        car + car_keys::kCurrentEngineLevel, car + car_keys::kCurrentTurboLevel,
        car + car_keys::kTotalDrive};
    // The colour check after the purchase proves something only if no colour was stored before it.
    ASSERT_FALSE(Prefs::HasKey(car + car_keys::kCurrentBodyColor));
    const float unlocks = DataGameManager::Today().CurrentUnlock;
    Use("BuyCar");
    Tap("ConfirmYes");
    // The button may already be gone, so this tap is allowed to fail. If it does land, it must not
    // buy again: the wallet stays at 0 and the unlock count rises by just 1.
    Try("tap ConfirmYes");
    Wait(0.8f);
    EXPECT_TRUE(OwnsCar(deal.car));
    EXPECT_EQ(Prefs::GetString(keys::kCurrentCarID), deal.car);
    EXPECT_EQ(Prefs::GetInt(deal.wallet), 0);
    EXPECT_EQ(Label(deal.walletLabel), "0");
    EXPECT_EQ(DataGameManager::Today().CurrentUnlock, unlocks + 1);
    EXPECT_EQ(GetColor(car + car_keys::kCurrentBodyColor), stock.stockColor);
    EXPECT_EQ(GetColor(car + car_keys::kCurrentCaliperColor), stock.stockCaliperColor);
    EXPECT_EQ(Prefs::GetString(car + car_keys::kCurrentRimID), stock.stockRimID);
    EXPECT_EQ(Prefs::GetFloat(car + car_keys::kCurrentHoodSoftness), 0.8f);
    for (const std::string& key : untouched) {
      EXPECT_FALSE(Prefs::HasKey(key)) << key;
    }
    EXPECT_FALSE(CanTap("leftArrow")) << "the news blocks the showroom";
    Use("ClosePurchased");
    EXPECT_EQ(Label("mainTitleLabel"), "CUSTOMIZE");
  }
}

TEST_F(ShowroomTest, WatchedAdsBuyACarAndWhatIsOverIsKept) {
  // Starts at 3 of the 5 ads needed. The first ad makes 4, which is not enough; the second makes
  // 5, which buys the car and leaves 5 - 5 = 0.
  Enter([] { Prefs::SetInt(keys::kAds, 3); });
  BrowseTo("140");
  EXPECT_EQ(Label("adsPriceLabel"), "5");
  WatchAdFrom("BuyCar");
  EXPECT_EQ(Label("adsPrice"), "4");
  EXPECT_FALSE(OwnsCar("140"));
  WatchAdFrom("BuyCar");
  EXPECT_TRUE(OwnsCar("140"));
  EXPECT_EQ(Prefs::GetInt(keys::kAds), 0);

  // With enough ads already counted, the tap buys at once without showing one. Going from 22 to 12
  // means 10 were taken; a second charge from the repeated tap would leave 2.
  Enter([] { Prefs::SetInt(keys::kAds, 22); });
  BrowseTo("141");
  Tap("BuyCar");
  Try("tap BuyCar");
  EXPECT_TRUE(OwnsCar("141"));
  EXPECT_EQ(Prefs::GetInt(keys::kAds), 12);
}

TEST_F(ShowroomTest, ASuggestedCarStandsReadyToBuyButAnOwnedOneKeepsItsLook) {
  Enter([] {
    PaintFirstCar();
    Prefs::SetInt(keys::kCash, 100000);
  });
  // The suggestion has to be set before coming back, because the garage picks its car on the way
  // in. Showing it must not make it the current car, which is still 130.
  TheManager.idCarSuggest = "134";
  ComeBackWith(OpenGaraWith::showCarSuggest);
  EXPECT_EQ(Label("txtNameCar"), StockOf("134").nameCar);
  EXPECT_EQ(Prefs::GetString(keys::kCurrentCarID), "130");
  EXPECT_FALSE(CanTap("Drive"));
  EXPECT_TRUE(CanTap("UpdateShowingMyCar"));
  Use("BuyCar");
  Use("ConfirmYes");
  Use("ClosePurchased");
  Use("BackButton");
  // 100,000 less the 95,000 that this car costs.
  EXPECT_EQ(Label("cashLabel"), "5,000");
  EXPECT_TRUE(CanTap("Drive"));
  EXPECT_TRUE(CanTap("OpenUpgrade"));

  // Suggesting a car that is already owned must not write the stock colours over its own paint.
  TheManager.idCarSuggest = "130";
  ComeBackWith(OpenGaraWith::showCarSuggest);
  EXPECT_EQ(GetColor("130CurrentBodyColor"), kOwnPaint);
  EXPECT_FALSE(CanTap("BuyCar"));
}

TEST_F(ShowroomTest, AdsPayDiamondsAndRepairsOnlyWhenThereIsOne) {
  const auto wear = [] {
    // The fraction shows that the label cuts off and does not round: 41.9 reads as 41.
    Prefs::SetFloat("130HP", 41.9f);
    Prefs::SetFloat("130GAS", 20);
  };
  // Without a connection there is no ad to watch, so the tap must leave the wear as it was.
  options.offline = true;
  Enter(wear);
  Tap("RepairCar");
  Wait(1.5f);
  EXPECT_EQ(Label("hpText"), "41");
  EXPECT_EQ(Garage().gauges.sliderGas->sprite, Garage().gauges.sprGas[0]);

  options.offline = false;
  Enter(wear);
  WatchAdFrom("RepairCar");
  EXPECT_EQ(Label("hpText"), "100");
  EXPECT_EQ(Prefs::GetFloat("130HP"), 100);
  EXPECT_EQ(Prefs::GetInt(keys::kCountRepairCar), 1);
  WatchAdFrom("ShowRewardedVideo");
  Use("CloseRewardedAdSucces");
  EXPECT_EQ(Label("diamondLabel"), "5");
  EXPECT_EQ(Prefs::GetInt(keys::kDiamond), 5);
}

TEST_F(ShowroomTest, BrowsingAndQuittingLeaveEveryCarsDentsAsTheyWere) {
  const std::string key = std::string(keys::kDataMesh) + "0130";
  Enter();
  TheManager.vantor_controller->SaveDataMesh();
  std::string dents = Prefs::GetString(key);
  // Replaces the first number, between the first colon and the first comma, with 0.125. The text
  // keeps the format the game wrote, yet differs from what an undamaged car would save.
  const std::size_t firstX = dents.find(':') + 1;
  dents.replace(firstX, dents.find(',') - firstX, "0.125");

  Enter([&] {
    Prefs::SetString(key, dents);
    // Starts with 131 as the current car, so that saving another car's mesh over the dents of 130
    // would show up.
    Prefs::SetString(keys::kCurrentCarID, "131");
    Prefs::SetInt("131", 1);
    WriteCarDefaults(StockOf("131"));
  });
  // Quits while a different car is on show each time, including 130 itself; the stored text must
  // stay identical to the last character.
  for (const char* lastSeen : {"131", "130", "133"}) {
    BrowseTo(lastSeen);
    Launch("MainGarage");
    EXPECT_EQ(Prefs::GetString(key), dents) << lastSeen;
  }
}

TEST_F(ShowroomTest, TheCarouselTurnsSnapsAndDrivesOffInItsMode) {
  Enter();
  const garage::ScrollModeCtrl& carousel =
      *Garage().showroom.scrollModeCtrl->Get<garage::ScrollModeCtrl>();
  // Gives the index of the page marker that has the highlighted sprite, or the number of markers
  // if none has it.
  const auto lit = [&carousel] {
    return std::ranges::find(carousel.barImage, carousel.white,
                             [](const Ref<Image>& bar) { return bar->sprite; }) -
           carousel.barImage.begin();
  };
  EXPECT_TRUE(CanTap("TimerMode"));
  EXPECT_EQ(lit(), 0);
  int page = 0;
  for (const char* name : {"DriftMode", "ParkourMode", "TimerMode"}) {
    // Nobody touches the carousel here: it has to turn by itself once in each 3.5 seconds, and
    // wrap round to the first page.
    Wait(3.5f);
    page = (page + 1) % garage::ScrollModeCtrl::kPages;
    EXPECT_TRUE(CanTap(name)) << name;
    EXPECT_EQ(lit(), page) << name;
  }
  const auto dragLeft = [this](float pixels) {
    const Vec2 from = Garage().showroom.scrollModeCtrl->ScreenRect().At({0.9f, 0.5f});
    InputFeed::FingerDown(0, from);
    // Moves in four steps with frames between them, since a single jump would not be seen as a
    // drag. The wait after the release is for the snap.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
      InputFeed::FingerMove(0, from - Vec2(pixels * share, 0));
      Wait(0.05f);
    }
    InputFeed::FingerUp(0);
    Wait(0.4f);
  };
  dragLeft(100);  // A page is 280 pixels wide.
  EXPECT_TRUE(CanTap("TimerMode"));
  // The drag of 100 pixels sprang back to the same page; 220 of 280 is far enough to carry on to
  // the next one.
  dragLeft(220);
  Tap("DriftMode");
  // A second start during the departure, if it is accepted at all, must not change the chosen
  // mode.
  Try("tap Drive");

  Wait(2.6f);
  EXPECT_FLOAT_EQ(Garage().driveOff.doorTrs->Position().y, 7);
  ASSERT_TRUE(WaitForScene("SceneLoader", 0.9f));
  EXPECT_EQ(TheManager.driveMode, DriveMode::drift);
}

TEST_F(ShowroomTest, SelectingACarMakesItCurrentAndTheLineUpCanBeOpenedAgain) {
  // Makes 132 owned but not current; browsing to it changes nothing in the save until it is
  // selected.
  Enter([] {
    Prefs::SetInt("132", 1);
    WriteCarDefaults(StockOf("132"));
  });
  BrowseTo("132");
  EXPECT_EQ(Prefs::GetString(keys::kCurrentCarID), "130");
  Use("SelectCarButton");
  EXPECT_EQ(Prefs::GetString(keys::kCurrentCarID), "132");
  EXPECT_FALSE(CanTap("leftArrow"));
  Use("OpenCars");
  EXPECT_TRUE(CanTap("leftArrow"));
}

}  // namespace
}  // namespace test
