/*
 * Checks how saved values are written, read back and repaired: colours, the copy of car data to
 * profiles, level and price formulas, number texts and the daily record. The colour and migration
 * tests put raw strings into the preferences and compare the logged errors as well as the results.
 * The daily tests relaunch the game with another clock or an edited save, so what they see after a
 * launch has been through the save.
 */
#include "core/keys.h"
#include "core/records/data_game_manager.h"
#include "core/save/saved_values.h"
#include "core/save/update_game.h"
#include "core/the_manager.h"
#include "platform/base/base64.h"
#include "support/play.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using SavedStateTest = RuntimeTest;

// The first byte holds the type and the rest are 0x3f, so four of them read as a float of about
// 0.747. Count must be at least 1, since front() needs an element.
std::string Bytes(std::size_t count, std::uint8_t type = 0) {
  std::vector<std::uint8_t> bytes(count, 0x3f);
  bytes.front() = type;
  return EncodeBase64(bytes);
}

TEST_F(SavedStateTest, ColoursRoundTripAndCorruptOnesReadAsClearWithOneError) {
  SetColor("c", kWhite);
  // One type byte of 0 and four little-endian floats of 1 make 17 bytes, or 24 characters of
  // Base64.
  EXPECT_EQ(Prefs::GetString("c"), "AAAAgD8AAIA/AACAPwAAgD8=");
  EXPECT_EQ(GetColor("c"), kWhite);
  EXPECT_EQ(GetColor("missing"), kClear);
  Prefs::SetString("c", Bytes(33));
  EXPECT_NEAR(GetColor("c").a, 0.747f, 1e-3f) << "the first four of eight floats";

  // A valid length is 1 plus a multiple of 4, so 16 and 18 are corrupt. 13 is well formed but
  // holds only three floats, which gives clear without an error.
  const std::pair<std::string, Lines> cases[] = {
      {Bytes(16), {"Corrupt preference file for c"}},
      {Bytes(18), {"Corrupt preference file for c"}},
      {"not Base64!!", {"Corrupt preference file for c"}},
      {"", {"Corrupt preference file for c"}},
      {Bytes(17, 7), {"c is not a Float array"}},
      {Bytes(13), {}},
  };
  for (const auto& [text, errors] : cases) {
    Prefs::SetString("c", text);
    EXPECT_EQ(GetColor("c"), kClear) << text;
    // The first pass also collects what the reads above logged, so a missing key and surplus
    // floats must have been silent.
    EXPECT_EQ(log.TakeErrors(), errors) << text;
  }
}

TEST_F(SavedStateTest, TheMigrationCopiesEachProfilesCarsAndSkipsWhatIsBroken) {
  // After the first header byte, each byte is the length of one string in the joined text: 3, 2, 1
  // splits "AnnBoC" into Ann, Bo and C.
  const auto array = [](std::vector<std::uint8_t> header, const char* text) {
    return EncodeBase64(header) + "|" + text;
  };
  Prefs::SetString("PlayerNames", array({3, 3, 2, 1}, "AnnBoC"));
  Prefs::SetString("AnnMyCarsID", array({3, 3, 3}, "130131"));
  // One number for two cars: 130 becomes 1301, while 131 has no partner and is skipped.
  Prefs::SetString("AnnMyCarsNo", array({3, 1}, "1"));
  // The header claims 9 characters where there are only 3.
  Prefs::SetString("BoMyCarsID", array({3, 9}, "130"));
  Prefs::SetString("CMyCarsID", "####|130");
  Prefs::SetInt("1301CurrentEngineLevel", 4);
  Prefs::SetString("1301CurrentSideWindowStickerID", "777");
  GameObject::Create("migration").Add<UpdateGame>().UpdateCareerCurrentCarBug();

  EXPECT_EQ(Prefs::GetInt("Ann1301CurrentEngineLevel"), 4);
  // The saved 777 is not carried over; the copy gets 000.
  EXPECT_EQ(Prefs::GetString("Ann1301CurrentSideWindowStickerID"), "000");
  // No rim colour was saved, so the copy holds the encoded clear colour, 17 zero bytes.
  EXPECT_EQ(Prefs::GetString("Ann1301CurrentRimColor"), "AAAAAAAAAAAAAAAAAAAAAAA=");
  EXPECT_FALSE(Prefs::HasKey("Ann131CurrentEngineLevel"));
  EXPECT_EQ(log.TakeErrors(), (Lines{"Corrupt preference file for BoMyCarsID",
                                     "Corrupt preference file for CMyCarsID"}));
}

TEST_F(SavedStateTest, LevelsLeaguesAndPrices) {
  // The thresholds 400 and 1600 are 400 times the squares of 1 and 2.
  for (const auto& [points, level] : {std::pair(-5, 0), {399, 0}, {400, 1}, {1599, 1}, {1600, 2}}) {
    Prefs::SetInt(keys::kLevelPoint, points);
    EXPECT_EQ(TheManager.currentLevel(), level);
  }
  Prefs::SetFloat(car_keys::kCurrentCarPointMultiplier, 0.5f);
  TheManager.AddLevelPoints(75);
  TheManager.AddLevelPoints(25);
  // The loop above left exactly 1600 points, the start of level 2, so only the new points count:
  // 37.5 becomes 38 and 12.5 becomes 12.
  EXPECT_EQ(TheManager.LevelPointTowardsNextLevel(), 38 + 12) << "halves go to the even neighbour";

  for (const auto& [cups, league] :
       {std::pair(-1, "UNRANKED"), {4, "UNRANKED"}, {5, "NOVICE"}, {100000, "LEGEND"}}) {
    EXPECT_EQ(TheManager.currentLeague(cups), league);
  }
  // 250 counts as two whole hundreds, but 1000 gives 6 and not 10.
  for (const auto& [bet, heat] : {std::pair(-300, 0), {99, 0}, {250, 2}, {1000, 6}}) {
    EXPECT_EQ(TheManager.currentChallengeHeat(bet), heat);
  }
  // The largest int is included because adding 1 to it before a range check would overflow.
  for (const int outside : {-1, 11, std::numeric_limits<int>::max()}) {
    Prefs::SetInt(keys::kCurrentEventLevel, outside);
    EXPECT_EQ(TheManager.cupDifference() + TheManager.cupReward() + TheManager.currentBonus(), 0);
    EXPECT_EQ(TheManager.desiredCashBet(), 100);
  }
  TheManager.currentCarLevel = 3;
  EXPECT_EQ(TheManager.partPrice(500), 18000);
  EXPECT_EQ(TheManager.paintPrice(1000), 3000);
}

TEST(NumberFormatTest, GroupsPadsAndRoundsHalvesAway) {
  EXPECT_EQ(FormatGrouped(-1234567.5), "-1,234,568");
  EXPECT_EQ(FormatGrouped(-100), "-100");
  // A negative number that rounds to zero must lose its sign.
  EXPECT_EQ(FormatFixed(-0.2), "0");
  EXPECT_EQ(FormatFixed(7.5, 1, 2), "07.5");
  // Whole numbers are written without the formatting library, and beyond 10^18 with it.
  struct Whole {
    double value;
    int integerDigits;
    const char* text;
  };
  for (const Whole& whole :
       {Whole{0.49, 1, "0"}, Whole{-0.0, 1, "0"}, Whole{2.5, 1, "3"}, Whole{-2.5, 1, "-3"},
        Whole{7, 3, "007"}, Whole{-7, 3, "-007"}, Whole{123, 2, "123"},
        Whole{1e17, 1, "100000000000000000"}, Whole{1e20, 1, "100000000000000000000"},
        Whole{-1e20, 22, "-0100000000000000000000"}}) {
    EXPECT_EQ(FormatFixed(whole.value, 0, whole.integerDigits), whole.text) << whole.value;
  }
  // A power of two is exact in a double, so the digits can be compared in full.
  EXPECT_EQ(FormatGrouped(0x1p56), "72,057,594,037,927,936");
}

class DailyRecordTest : public PlayTest {
 protected:
  // The clock has to be set before the launch, because the date is compared while the game starts.
  bool NewDayAt(const char* time) {
    options.runtime.clock = DateTime::Parse(time);
    Launch("Shop");
    return DataGameManager::Instance->newDay;
  }
};

TEST_F(DailyRecordTest, OnlyALaterDateBringsANewRecord) {
  EXPECT_TRUE(NewDayAt("2030-01-31T00:01:00.25+02:00"));
  const std::string marker = Prefs::GetString(keys::kLastTime);
  EXPECT_EQ(marker, "\"2030-01-31T00:01:00.25+02:00\"");
  ASSERT_EQ(DataGameManager::Today().ListDataQuest.size(), 3u);
  EXPECT_TRUE(
      Prefs::GetString(keys::kDataDaily)
          .starts_with(
              R"({"ListDataQuest":[{"Type":"login","Current":0.0,"Target":1.0,"Money":"cash",)"));
  // Serves as a mark: it survives while the record is kept and falls back to 0 when a new one is
  // made.
  DataGameManager::Today().CurrentDrift = 1.1f;

  // Only the date counts, so a later hour of the same day is not enough, and a clock set back must
  // not move the marker either.
  for (const char* sameOrEarlier : {"2030-01-31T23:59:00", "2029-12-31T12:00:00"}) {
    EXPECT_FALSE(NewDayAt(sameOrEarlier));
    EXPECT_EQ(DataGameManager::Today().CurrentDrift, 1.1f);
    EXPECT_EQ(Prefs::GetString(keys::kLastTime), marker);
  }
  EXPECT_TRUE(NewDayAt("2030-02-01T00:00:01"));
  EXPECT_EQ(DataGameManager::Today().CurrentDrift, 0);
}

TEST_F(DailyRecordTest, UnreadableRecordsCountAsMissing) {
  Launch("Shop");
  // The long run of brackets would exhaust the stack of a parser that recurses without a limit.
  for (const std::string& junk :
       Lines{"", "{", "[1]", R"({"ListDataQuest":[{"Type":"sleep"}]})", std::string(100000, '[')}) {
    EditSave([&junk] { Prefs::SetString(keys::kDataDaily, junk); });
    // The record is made anew with its three quests, yet the day is not new, because the marker of
    // the last visit is intact.
    EXPECT_FALSE(NewDayAt("2030-01-15T11:00:00"));
    EXPECT_EQ(DataGameManager::Today().ListDataQuest.size(), 3u);
  }
  // Month 13 makes the marker itself unreadable, which counts as no earlier visit.
  EditSave([] { Prefs::SetString(keys::kLastTime, "\"2030-13-45T10:00:00\""); });
  EXPECT_TRUE(NewDayAt("2030-01-15T11:00:00"));
  EXPECT_EQ(Prefs::GetInt(keys::kCash), 10000);
}

TEST_F(DailyRecordTest, TheRewardCarComesFromTheCheaperHalfOfThoseNotOwned) {
  Launch("Shop");
  DataDaily& record = DataGameManager::Today();
  for (int draw = 0; draw < 50; ++draw) {
    record.CreatNewIdCar();
    // The draw is random, so a range is checked; comparing the IDs as strings works because they
    // all have three digits.
    EXPECT_TRUE(*record.IdCar >= "132" && *record.IdCar <= "135") << *record.IdCar;
  }
  for (int id = 131; id <= 140; ++id) {
    Prefs::SetInt(std::to_string(id), 1);
  }
  // With 131 to 140 owned as well, 141 is the only candidate, and owning that too leaves no reward
  // car.
  record.CreatNewIdCar();
  EXPECT_EQ(record.IdCar, "141");
  Prefs::SetInt("141", 1);
  record.CreatNewIdCar();
  EXPECT_EQ(record.IdCar, std::nullopt);
}

}  // namespace
}  // namespace test
