/*
 * Plays through the daily quests, the gifts for distance driven and the cars suggested after a
 * challenge. The tests write the save before they enter the world, act through taps, keys,
 * placements and the clock, and then compare the save, the labels and the preview rig. Quests,
 * gifts and suggestions share that rig and compete with other pop-ups for the screen, so several
 * tests check that one gives way to another and that the car can be driven afterwards.
 */
#include "content/world/layout.h"
#include "core/car/stock_car_properties.h"
#include "core/records/data_game_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "rewards/preview_rig.h"
#include "rewards/ui_quest.h"
#include "support/world.h"
#include "world/small/object_helpers.h"

namespace test {
namespace {

class RewardsTest : public WorldTest {
 protected:
  /// Enters the world on a day with these quests.
  void EnterWithQuests(const std::vector<DataQuest>& quests) {
    Enter([&quests] {
      // The value carries its own quotes. It gives the day of the quest record written below it,
      // and a record lasts until the clock reaches a later day.
      Prefs::SetString(keys::kLastTime, "\"2030-01-15T08:00:00\"");
      Prefs::SetString(keys::kDataDaily,
                       DataDaily{.ListDataQuest = quests, .TargetTask = 3}.ToJson());
    });
  }

  // The gift is the number of the next one to be offered, counted from 1, and km is the distance
  // already driven.
  void EnterWithGift(int gift, float km) {
    Enter([gift, km] {
      Prefs::SetInt(keys::kGift, gift);
      Prefs::SetFloat(keys::kDriveKM, km);
    });
  }

  static int Cash() { return Prefs::GetInt(keys::kCash); }
};

TEST_F(RewardsTest, QuestsAdvanceFromDrivingPayOnceAndThreeEarnTheCar) {
  EnterWithQuests(
      {{.Type = TypeQuest::login, .Target = 1, .CountBonus = 100},
       {.Type = TypeQuest::nitro, .Target = 2, .Money = Money::diamond, .CountBonus = 3},
       {.Type = TypeQuest::drive, .Target = 30, .CountBonus = 20}});
  EXPECT_EQ(Label("txtNameGetRewardQuest"), "LOGIN DAILY");
  Tap("Appear");
  EXPECT_EQ(Time::Scale(), 0);
  TapAtRest("Claim");
  // The second tap must find nothing left to claim: 10000 and the reward of 100 make 10100.
  Try("tap Claim");
  EXPECT_EQ(Cash(), 10100);
  EXPECT_EQ(DataDaily::FromJson(Prefs::GetString(keys::kDataDaily))->CurrentTask, 1);
  // The ad pays the same 100 once more.
  TapAndWatchAd("ClaimAds");
  EXPECT_EQ(Cash(), 10200);
  TapAtRest("Disappear");
  Wait(1.5f);

  Hold("LeftShift", 0.2f);
  Wait(0.6f);
  // One use out of two is a step on the way, so it is announced.
  EXPECT_EQ(Label("txtCurrentNotiCur"), "1");
  Hold("LeftShift", 0.2f);
  Hold("Up", 4);
  Hold("Down", 2);
  // Read just before the claim, so that anything earned by driving stays out of the sum. The nitro
  // quest pays in diamonds, which leaves the 20 of the drive quest.
  const int cash = Cash();
  TapAtRest("Appear");
  TapAtRest("ClaimAllBtn");
  EXPECT_EQ(Cash(), cash + 20);
  EXPECT_EQ(Prefs::GetInt(keys::kDiamond), 3);
  const std::string prize = *DataGameManager::Today().IdCar;
  // Three claimed quests earn the car but do not hand it over; that takes the tap on ClaimCar.
  EXPECT_FALSE(OwnsCar(prize));
  TapAtRest("NoThank");
  TapAtRest("ClaimCar");
  EXPECT_TRUE(OwnsCar(prize));
  EXPECT_EQ(Prefs::GetString(prize + car_keys::kCurrentRimID), StockOf(prize).stockRimID);
  Wait(2);
  EXPECT_FALSE(CanTap("ClaimCar"));
  Tap("Disappear");
  EXPECT_TRUE(Drivable());
}

TEST_F(RewardsTest, TheQuestsCarStandsInItsStockLookAndNotInThePlayersOne) {
  EnterWithQuests({{.Type = TypeQuest::login, .Target = 1}});
  // Every car model wears the paints of the player's car until it is given others.
  const MaterialPtr playersPaint = Resources::Load<Material>("CarMaterials/carpaint_main");
  Tap("Appear");
  const rewards::PreviewRig& rig = Gpm().preview;
  ASSERT_TRUE(rig.car);
  const StockCarProperties& stock = *rig.car->Get<StockCarProperties>();
  EXPECT_EQ(stock.carID, *DataGameManager::Today().IdCar);
  EXPECT_TRUE(IsShown(rig.camCarUI));
  EXPECT_FALSE(rig.rotateCamCarUI->Enabled());
  constexpr float kStandingYaw = -35;  // Degrees.
  // Compared as a difference of angles, because 325 and -35 degrees are the same direction.
  EXPECT_NEAR(DeltaAngle(rig.trsCamCarUI->LocalEulerAngles().y, kStandingYaw), 0, 0.01f);

  const TexturePtr bare = Resources::Load<Texture>("Vinyls/Plain/000");
  int painted = 0;
  for (const Ref<MeshRenderer>& part : rig.car->GetAllInChildren<MeshRenderer>()) {
    // Compares the objects themselves: a part that still shares the player's material would change
    // along with the player's car.
    EXPECT_NE(part->material.get(), playersPaint.get()) << part->gameObject().name;
    if (part->material->name.starts_with("carpaint_main_1")) {
      EXPECT_EQ(part->material->color, stock.stockColor);
      EXPECT_EQ(part->material->texture, bare);
      ++painted;
    }
  }
  // Without this, a car on which no part bears the paint's name would pass the loop unchecked.
  EXPECT_GT(painted, 0);
  // The player's car has other rims.
  ASSERT_NE(TheManager.currentRimID, stock.stockRimID);
  for (const Ref<GameObject>& rim : stock.rimsFirst) {
    ASSERT_TRUE(rim);
    EXPECT_EQ(rim->name, stock.stockRimID);
  }
}

TEST_F(RewardsTest, DriftsJumpsAndWinsAdvanceTheirQuests) {
  // The targets are far beyond what this short drive reaches, so the quests advance without being
  // completed.
  EnterWithQuests({{.Type = TypeQuest::drift, .Target = 5000},
                   {.Type = TypeQuest::jump, .Target = 5000},
                   {.Type = TypeQuest::finish, .Target = 5}});
  const Vec3 plaza = content::layout::kDriftPlaza.Center() - Vec3(85, 0, 25);
  Place(plaza + kUp * 0.3f, 90, 90);
  Wait(1);
  Rigidbody& body = *TheManager.vantor_controller->rigid;
  body.SetVelocity(body.Velocity() + kUp * 8.0f);
  Wait(3);
  Place(plaza + kUp * 0.3f, 90, 80);
  Do("key Up down");
  Do("key Left down");
  // Space joins the gas and the steering that are already held, and the slide goes on after it is
  // let go.
  Hold("Space", 0.5f);
  Wait(1.5f);
  Do("key Left up");
  Do("key Up up");
  Hold("Down", 2);
  Place(GameObject::FindAllWithTag("event").front()->transform().Position() + kUp * 0.3f);
  TapAtRest("ButtonStartEvent");
  Wait(6);
  Do("autopilot 120");
  TapAtRest("FinishedContinue");
  TapAtRest("Appear");
  for (const DataQuest& quest : DataGameManager::Today().ListDataQuest) {
    EXPECT_GT(quest.Current, 0) << static_cast<int>(quest.Type);
  }
}

TEST_F(RewardsTest, QuestNoticesComeOnWholeStepsAndNotAtTheTarget) {
  // Nothing claimable, so that no reward pop-up holds the notices back.
  EnterWithQuests({{.Type = TypeQuest::nitro, .Target = 5}});
  struct Row {
    TypeQuest type;
    float current;
    float counter;
    float target;
    const char* shown;  ///< Nothing when no notice is due.
  };
  // Drift, jump and drive are announced at each full hundred, nitro at each use. Going from 250 to
  // 299 stays within one hundred and shows nothing, while 300 shows 300M. A step that reaches the
  // target is silent, as in nitro from 4 to 5, and so is one that passes it, as in drift from 4900
  // to 5200.
  const Row rows[] = {
      {TypeQuest::drift, 250, 299, 5000, nullptr},    {TypeQuest::drift, 250, 300, 5000, "300M"},
      {TypeQuest::jump, 99.9f, 100.5f, 5000, "100M"}, {TypeQuest::drive, 480, 520, 5000, "500M"},
      {TypeQuest::drive, 520, 999, 5000, nullptr},    {TypeQuest::nitro, 1, 2, 5, "2"},
      {TypeQuest::nitro, 2, 2, 5, nullptr},           {TypeQuest::nitro, 4, 5, 5, nullptr},
      {TypeQuest::drift, 4900, 5200, 5000, nullptr},
  };
  Text& shown = *rewards::UIQuest::Instance->txtCurrentNotiCur;
  for (const Row& row : rows) {
    // A text that no notice uses, so that an untouched label can be told from one that was
    // written.
    shown.text = "none";
    DataQuest quest{.Type = row.type, .Current = row.current, .Target = row.target};
    DataDaily record;
    // All four counters get the same value, so a row works whichever type it names.
    record.CurrentDrift = record.CurrentJump = record.CurrentDrive = record.CurrentNitro =
        row.counter;
    quest.UpdateCurrent(record);
    EXPECT_EQ(shown.text, row.shown ? row.shown : "none") << row.current << " to " << row.counter;
    EXPECT_EQ(quest.Current, row.counter);
  }
}

TEST_F(RewardsTest, MidnightBringsANewRecordThatYesterdaysRowsCannotClaim) {
  Enter();
  Tap("Appear");
  Wait(2);
  Do("clock 2030-01-14T10:00:00");
  Wait(0.1f);
  EXPECT_TRUE(DataGameManager::Today().IdCar) << "a clock set back keeps the record";
  Do("clock 2030-01-15T23:59:58.5");
  Wait(0.1f);
  EXPECT_EQ(Label("txtTimeLeft"), "00:00:00");
  Wait(2);
  // A record without a car is a new one; the screen had given yesterday's record its car.
  EXPECT_FALSE(DataGameManager::Today().IdCar);
  // The screen has been open since before midnight and still shows yesterday's rows. A tap on them
  // must not pay, so the cash stays at 10000 until the screen is opened again.
  Tap("Claim");
  EXPECT_EQ(Cash(), 10000);

  Tap("Disappear");
  TapAtRest("Appear");
  TapAtRest("Claim");
  EXPECT_GT(Cash(), 10000);
}

TEST_F(RewardsTest, TheEndOfAMonthBringsANewDay) {
  Enter();
  Do("clock 2030-01-31T23:59:00");
  Tap("Appear");
  Wait(1);
  ASSERT_TRUE(DataGameManager::Today().IdCar);
  // The day of the month falls from 31 to 1 here, so comparing day numbers for a larger one would
  // miss the change.
  Do("clock 2030-02-01T00:00:01");
  Wait(0.1f);
  EXPECT_FALSE(DataGameManager::Today().IdCar);
}

TEST_F(RewardsTest, InWhateverOrderScreensOpenClosingThemLeavesTheCarDrivable) {
  // Must start in sorted order, capitals before small letters, because next_permutation reports
  // the end when it wraps round to that order. This way all 24 orders are played.
  std::array<std::string, 4> screens = {"Appear", "PauseGame", "gift", "offer"};
  do {
    SCOPED_TRACE(testing::PrintToString(screens));
    EnterWithGift(1, 0);
    for (const std::string& screen : screens) {
      if (screen == "gift") {
        // One kilometre is what the first gift asks for, so it falls due at this point in the
        // order.
        Mc().statistics.driveKM = 1;
      } else if (screen == "offer") {
        Place(GameObject::FindAllWithTag("event").front()->transform().Position() + kUp * 0.3f);
      } else {
        // The button may be covered by a screen opened earlier, so a tap that misses is accepted.
        Try("tap " + screen);
      }
      Wait(0.2f);
    }
    // Closing one screen can let a waiting one appear, so the whole set of closing buttons is
    // tried again and again for 6 s.
    for (int round = 0; round < 30; ++round) {
      for (const char* close :
           {"Disappear", "PlayGame", "CancelEventTrigger", "Later", "NoThank"}) {
        Try(std::string("tap ") + close);
      }
      Wait(0.2f);
    }
    EXPECT_TRUE(Drivable());
  } while (std::ranges::next_permutation(screens).found);
}

TEST_F(RewardsTest, WhatWasEarnedBeforeMidnightCanStillBeClaimed) {
  EnterWithQuests({{.Type = TypeQuest::login, .Target = 1, .CountBonus = 123}});
  // The screen is opened for the first time after midnight, with the reward of the day before
  // still unclaimed. The expected sum is the 10000 at the start and its 123.
  Do("clock 2030-01-16T00:05:00");
  Tap("Appear");
  TapAtRest("Claim");
  EXPECT_EQ(Cash(), 10123);
}

TEST_F(RewardsTest, EachGiftIsClaimedForAnAdAndTheGarageOpensOnIt) {
  // The order matters, since the save carries over from round to round: the vinyl of the second
  // gift goes to car 131 from the first, and the rims of the fourth to car 134 from the third.
  const struct {
    float km;
    std::string key;
    const char* value;
    OpenGaraWith opensWith;
  } gifts[] = {
      {1, keys::kCurrentCarID, "131", OpenGaraWith::showCarRw},
      {5, std::string("131") + car_keys::kCurrentVinylName, "004", OpenGaraWith::showSkin},
      {10, keys::kCurrentCarID, "134", OpenGaraWith::showCarRw},
      {15, std::string("134") + car_keys::kCurrentRimID, "10", OpenGaraWith::showWheel},
      {20, keys::kCurrentCarID, "138", OpenGaraWith::showCarRw},
  };
  int number = 0;
  for (const auto& gift : gifts) {
    EnterWithGift(++number, gift.km);
    // Read before the ad, because the claim leaves this scene for the garage.
    const Vec3 stood = CarPosition();
    TapAndWatchAd("ClaimAds");
    ASSERT_TRUE(WaitForScene("MainGarage"));
    Wait(1);
    EXPECT_EQ(Prefs::GetString(gift.key), gift.value);
    EXPECT_EQ(Prefs::GetInt(keys::kGift), number + 1);
    EXPECT_EQ(TheManager.openGaraWith, gift.opensWith);
    // The place to return to is kept 3 m above where the car stood.
    EXPECT_LT(glm::distance(TheManager.carLastpos, stood + kUp * 3.0f), 1);
  }
}

TEST_F(RewardsTest, AGiftPutOffReturnsAndGiftsPassedUpAreGone) {
  // At 12 km the gifts for 1, 5 and 10 km are all due, and the one for 15 km is not.
  EnterWithGift(1, 12);
  TapWhenReady("Later");
  EXPECT_TRUE(Drivable());
  // Putting a gift off keeps its number, so the same one is offered again.
  EXPECT_EQ(Prefs::GetInt(keys::kGift), 1);
  Tap("Appear");
  Wait(0.1f);
  EXPECT_EQ(Gpm().preview.carSuggestTrans->ChildCount(), 1) << "the gift has left the rig";
  TapAtRest("Disappear");
  TapAtRest("PauseGame");
  TapAtRest("PlayGame");

  // The first is passed up with the back key, which stands for the finger on NO THANKS.
  EXPECT_TRUE(WaitUntil([&] { return CanTap("NoThank"); }));
  Wait(0.7f);
  Do("key Escape down");
  Do("key Escape up");
  Wait(0.5f);
  EXPECT_EQ(Prefs::GetInt(keys::kGift), 2);

  for (const int next : {3, 4}) {
    TapAtRest("NoThank");
    // The second tap must not pass up the gift that comes next; the number goes up by one at a
    // time, from 2 to 3 and then to 4.
    Try("tap NoThank");
    Wait(0.5f);
    EXPECT_EQ(Prefs::GetInt(keys::kGift), next);
  }
  EXPECT_FALSE(OwnsCar("131"));
  EXPECT_EQ(Label("kmTargetTxt"), "15.0");
  EXPECT_TRUE(Drivable());
}

TEST_F(RewardsTest, AGiftWaitsForTheAnswerToAnOffer) {
  EnterWithGift(1, 0);
  Place(GameObject::FindAllWithTag("event").front()->transform().Position() + kUp * 0.3f);
  Wait(0.2f);
  // The gift falls due while the offer is open. Cancelling the offer works only if the gift has
  // not covered it, and the gift must follow after that.
  Mc().statistics.driveKM = 1;
  TapAtRest("CancelEventTrigger");
  TapWhenReady("Later");
}

TEST_F(RewardsTest, AfterAChallengeTheDearestAffordableCarIsSuggested) {
  // One short of the price of 133, which leaves 132 as the dearest car within reach.
  Enter([] { Prefs::SetInt(keys::kCash, StockOf("133").price - 1); });
  Place(GameObject::FindAllWithTag("event").front()->transform().Position() + kUp * 0.3f);
  TapAtRest("ButtonStartEvent");
  Wait(6);
  Tap("PauseGame");
  TapAtRest("LeaveButton");
  TapAtRest("BuyNow");
  ASSERT_TRUE(WaitForScene("MainGarage"));
  Wait(1);
  EXPECT_EQ(TheManager.scp->carID, "132");
  EXPECT_FALSE(OwnsCar("132"));
}

TEST_F(RewardsTest, ASuggestionThatGivesWayToAnOfferLeavesTheRigEmpty) {
  Enter([] { Prefs::SetInt(keys::kCash, StockOf("133").price - 1); });
  const std::vector<Ref<GameObject>> starters = GameObject::FindAllWithTag("event");
  Place(starters[0]->transform().Position() + kUp * 0.3f);
  TapAtRest("ButtonStartEvent");
  Wait(6);
  Tap("PauseGame");
  TapAtRest("LeaveButton");
  // The rig is filled before the suggestion can be tapped. The second offer has to come in
  // between, or there would be nothing to clear away.
  ASSERT_TRUE(WaitUntil([] { return bool(Gpm().preview.car); }));
  Place(starters[1]->transform().Position() + kUp * 0.3f);
  // The suggestion comes a second of game time later, slowed by the offer.
  Wait(3.5f);
  EXPECT_TRUE(CanTap("CancelEventTrigger"));
  EXPECT_FALSE(CanTap("BuyNow"));
  EXPECT_FALSE(Gpm().preview.car);
  EXPECT_FALSE(IsShown(Gpm().preview.camCarUI));
}

}  // namespace
}  // namespace test
