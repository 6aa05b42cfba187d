// The services that ship, under the whole game.
#include <fstream>

#include "ads/ads_manager.h"
#include "platform/base/json.h"
#include "support/play.h"

namespace test {
namespace {

class LocalServices : public PlayTest {
 protected:
  void Begin() {
    Launch("Workbench");
    Wait(1);
  }
  void AskForReward() {
    ads::AdsManager::instance->ShowRewardVideo([this] { ++rewards; }, ads::AdsRwPos::claim);
    Wait(0.5f);
  }
  void AskForInterstitial() {
    Wait(31);
    ads::AdsManager::instance->ShowInterstial(ads::PositionAds::gameplay_finish);
    Wait(0.1f);
  }
  // The log holds one JSON object on each line. A line that does not parse throws and so fails the
  // test.
  int CountEvents(const std::string& name) {
    std::ifstream file(saveDir.Path() / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) {
      count += Json::parse(line).at("name") == name;
    }
    return count;
  }

  // Kept in the fixture, since the reward callback runs after AskForReward has asked and may
  // outlast that call.
  int rewards = 0;
};

TEST_F(LocalServices, ARewardedCardSuspendsTheGameAndPaysOnlyAfterThreeSeconds) {
  Begin();
  // AskForReward has already waited half a second, so the card is closed after 2.8 seconds and
  // then after 3.1, on either side of the limit.
  for (const float watched : {2.3f, 2.6f}) {
    AskForReward();
    EXPECT_TRUE(Sees("PLACEHOLDER AD"));
    const double gameTime = Time::Game();
    Wait(watched);
    EXPECT_EQ(Time::Game(), gameTime);
    // Still zero in the second round as well: the reward comes with the closing of the card and
    // not when the time is up.
    EXPECT_EQ(rewards, 0);
    Tap("CloseAd");
    Wait(1);
    EXPECT_GT(Time::Game(), gameTime);
  }
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(CountEvents("ad_impression"), 2);

  AskForInterstitial();
  EXPECT_FALSE(Sees("PLACEHOLDER")) << "nothing intrusive is on by default";
}

TEST_F(LocalServices, TheFullConfigurationShowsABannerAndInterstitials) {
  // Must come before Begin, as the configuration is read during the launch.
  options.config.replace_filename("remote-all-ads.json");
  Begin();
  EXPECT_TRUE(Sees("PLACEHOLDER BANNER"));
  AskForInterstitial();
  EXPECT_TRUE(Application::Suspended());
  Do("key Escape down");
  Wait(0.1f);
  Do("key Escape up");
  Wait(0.1f);
  EXPECT_FALSE(Application::Suspended());
}

TEST_F(LocalServices, EveryBadConfigurationEndsInNoAd) {
  const auto expectNoAd = [this] {
    Begin();
    AskForReward();
    EXPECT_TRUE(Sees("NO AD AVAILABLE"));
    EXPECT_FALSE(Prefs::HasKey("data_adsconfig_default"));
  };
  options.offline = true;
  expectNoAd();
  options.offline = false;
  // A folder and a file that is not there. The second path stays in options.config, and the loop
  // below writes its texts to it.
  for (const std::filesystem::path& unreadable : {saveDir.Path(), saveDir.Path() / "remote.json"}) {
    options.config = unreadable;
    expectNoAd();
  }
  // Brackets nested 200,000 deep would exhaust the stack of a parser that calls itself for each
  // level.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  for (
      const std::string& text : std::vector<std::string>{
          "", "{", "[1]", "{}", "\xff\xfe", R"({"dataNetwork_2":)" + deep + R"(,"b":1})",
          R"({"dataNetwork_2":7,"ads_config_2":[],"ads_config_native_2":true,"banner_type":{}})"}) {
    SCOPED_TRACE(text.substr(0, 40));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // launch.
    std::ofstream(options.config) << text;
    expectNoAd();
  }
}

TEST_F(LocalServices, EachStartReplacesTheRemindersAccordingToItsHour) {
  const auto startAt = [this](const std::string& time) {
    options.runtime.clock = DateTime::Parse("2030-01-15T" + time + "Z");
    Begin();
    Wait(1.1f);
    return Json::parse(std::ifstream(saveDir.Path() / "notifications.json"));
  };
  const auto slot = [](const Json& entry) {
    // The first 19 characters of the time are the date and the clock down to seconds.
    return entry["intentData"].get<std::string>() + " " +
           entry["fireTime"].get<std::string>().substr(0, 19);
  };
  // The hours stand on both sides of 09:00 and 15:00, and at each of these one reminder fewer is
  // left: 29, 28, 28, 27. The exact counts also show that a start does not add to the reminders of
  // the one before.
  const std::tuple<const char*, std::size_t, const char*> kCases[] = {
      {"08:59:00", 29, "d0 2030-01-15T12:00:28"},
      {"09:00:00", 28, "d0-2 2030-01-15T20:00:00"},
      {"14:59:00", 28, "d0-2 2030-01-15T20:00:00"},
      {"15:00:00", 27, "d1 2030-01-16T08:00:00"}};
  for (const auto& [time, count, first] : kCases) {
    const Json all = startAt(time);
    ASSERT_EQ(all.size(), count) << time;
    EXPECT_EQ(slot(all.front()), first);
    // Sixty days after 15 January 2030 is 16 March, whatever the hour of the start.
    EXPECT_EQ(slot(all.back()), "d60-2 2030-03-16T20:00:00");
    EXPECT_EQ(all.back()["title"], "Kerbline");
    EXPECT_EQ(all.back()["channelName"], "Default Channel");
  }
}

}  // namespace
}  // namespace test
