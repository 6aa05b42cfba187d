/*
 * Checks when ads may show, what happens to the caller's action or reward, and how the remote
 * configuration reaches the ads and the saved settings. The tests feed values to a fake back end,
 * build or start the services, and then move time on with Wait or Settle. The order matters:
 * remote values have to be in place before Build or Start, which read them.
 */
#include "ads/config/remote_config.h"
#include "ads/config/remote_config_controller.h"
#include "ads/fake_services.h"

namespace test {
namespace {

using ads::PositionAds;
using AdFacade = AdsTest;
using RemoteLoader = AdsTest;

TEST_F(AdFacade, PlacementsShareOneTimerAndAlwaysRunTheirAction) {
  backEnd.values["ads_config_2"] = R"({"StructAds":{
      "menu_Play":{"IsShow":true,"TimeShow":3}, "gameplay_finish":{"IsShow":true,"TimeShow":6},
      "gameplay_item":{"IsShow":true}, "menu_button":{"IsShow":false}}})";
  Start(1);
  const auto shown = [this](PositionAds placement) {
    // Made ready before each try, with the showing flag cleared, so that a refusal can only come
    // from the placement's settings or the timer.
    max.ready.insert(kFA);
    Core().isShowingAds = false;
    bool ran = false;
    // Notes whether the action ran while no ad had been shown yet, so it has to come before the ad
    // and not wait for its end.
    Facade().ShowInterstial(placement, [&] { ran = shows.units.empty(); });
    EXPECT_TRUE(ran);
    return !std::exchange(shows.units, {}).empty();
  };
  EXPECT_FALSE(shown(PositionAds::menu_Play)) << "the timer starts at launch";
  Wait(10);
  // This placement is switched off and the next is missing from the configuration. Neither refusal
  // restarts the timer, so menu_Play still finds its 10 seconds.
  EXPECT_FALSE(shown(PositionAds::menu_button));
  EXPECT_FALSE(shown(PositionAds::menu_settings));
  EXPECT_TRUE(shown(PositionAds::menu_Play));
  EXPECT_FALSE(shown(PositionAds::gameplay_item)) << "no time has passed in the same frame";
  // The timer restarted with menu_Play's ad. The limit of 6 seconds refuses at 5.9 and lets the ad
  // through at 6.1, so the refusal in between did not restart it either.
  Wait(5.9f);
  EXPECT_FALSE(shown(PositionAds::gameplay_finish));
  Wait(0.2f);
  EXPECT_TRUE(shown(PositionAds::gameplay_finish));

  Wait(4);
  max.ready.clear();
  // Four seconds are more than the 3 required, so this request passes the timer and restarts it,
  // though no ad is ready.
  Facade().ShowInterstial(PositionAds::menu_Play);
  EXPECT_FALSE(shown(PositionAds::menu_Play)) << "a request counts even when no ad came up";
}

TEST_F(AdFacade, WithoutARewardedAdThePopUpComesAndGoesEvenWhilePaused) {
  Start(0);
  // With the game's time stopped, the pop-up can only go away between 1.2 and 1.4 seconds if it
  // counts real time.
  Time::SetScale(0);
  Facade().ShowRewardVideo([] { ADD_FAILURE(); }, ads::AdsRwPos::claim);
  Wait(1.2f);
  EXPECT_TRUE(Facade().noAds->ActiveSelf());
  Wait(0.2f);
  EXPECT_FALSE(Facade().noAds->ActiveSelf());
}

TEST_F(AdFacade, ARewardIsDroppedWithTheSceneThatAskedForIt) {
  Scenes::Add("Other", 7, [] {});
  Start(0);
  int rewards = 0;
  // The first pass changes scene between the request and the reward, so the count stays 0. The
  // second stays in its scene and brings it to 1, which also shows that the dropped reward is not
  // paid later.
  for (const bool leaves : {true, false}) {
    max.Fill(kRW, 0.01);
    Facade().ShowRewardVideo([&] { ++rewards; }, ads::AdsRwPos::claim);
    if (leaves) {
      Scenes::Load("Other");
      Settle();
    }
    shows.reward();
    Close();
    EXPECT_EQ(rewards, leaves ? 0 : 1);
  }
}

struct SplashEnd : AdsTest, testing::WithParamInterface<bool> {};

TEST_P(SplashEnd, AsksForTheAppOpenAdAndThenOpensTheFirstScene) {
  const bool returning = GetParam();
  Scenes::Add("MainGarage", 1, [] {});
  Scenes::Add("Intro", 4, [] {});
  if (returning) {
    Prefs::SetInt("Story", 1);
  }
  backEnd.values = {{"dataNetwork_2", R"({"IdOpenAds":"open"})"},
                    {"isShowOpenAds", returning ? "1" : "0"}};
  Build(/*endsSplash=*/true);
  max.finishStart();
  max.ready.insert(AdFormat::kAppOpen);
  // By 6.55 seconds the ad has been asked for but no scene is open; the scene follows within the
  // next 0.2 seconds.
  Wait(6.55f);
  EXPECT_EQ(shows.units, returning ? Strings{"open"} : Strings{});
  EXPECT_EQ(Scenes::ActiveName(), "");
  Wait(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), returning ? "MainGarage" : "Intro");
}
INSTANTIATE_TEST_SUITE_P(Players, SplashEnd, testing::Bool());

struct RecordCase {
  std::string remote;
  int strategy;  ///< -1 for no record.
  // Whether the remote text replaces the last good copy on the device.
  bool saved;
};
// Nulls and unknown keys are accepted and leave the defaults. An empty text or a bare null falls
// back to the saved copy, hence 2. Broken or wrongly typed text gives no record at all, but leaves
// the saved copy alone. The deeply nested case must end in a refusal and not exhaust the stack.
const RecordCase kRecordCases[] = {
    {R"({"TypeMediation":1})", 1, true},
    {R"({"IdFA":null,"ListManualIDFA":null,"BenchmarkFA":null,"Extra":1})", 0, true},
    {R"({"TypeMediation":9})", 9, true},
    {"", 2, false},
    {" null\n", 2, false},
    {R"({"TypeMediation":)", -1, false},
    {R"({"TypeMediation":"one"})", -1, false},
    {R"({"ListManualIDFA":{"Id":"x"}})", -1, false},
    {"[]", -1, false},
    {R"({"a":)" + std::string(200000, '[') + std::string(200000, ']') + R"(,"b":1})", -1, false},
};

struct MediationRecord : AdsTest, testing::WithParamInterface<int> {};

TEST_P(MediationRecord, IsUsedAndSavedOnlyWhenItCanBeRead) {
  const RecordCase& c = kRecordCases[GetParam()];
  const std::string lastGood = R"({"TypeMediation":2})";
  Prefs::SetString("data_adsconfig_default", lastGood);
  backEnd.values["dataNetwork_2"] = c.remote;
  Build();
  // The 7 given here is not expected in any case, because a saved copy exists throughout.
  Core().Init(R"({"TypeMediation":7})");

  const auto& record = Core().dataAdsMediationConfig;
  EXPECT_EQ(record ? record->TypeMediation : -1, c.strategy);
  // A record can be read and saved without starting MAX: strategy 9 is kept, but only 0 to 2 lead
  // to a start.
  EXPECT_EQ(static_cast<bool>(max.finishStart), c.strategy >= 0 && c.strategy <= 2);
  EXPECT_EQ(Prefs::GetString("data_adsconfig_default"), c.saved ? c.remote : lastGood);
}
INSTANTIATE_TEST_SUITE_P(All, MediationRecord, testing::Range<int>(0, std::size(kRecordCases)));

TEST_F(RemoteLoader, SavesWhatItCanReadAndKeepsTheSdkKeyOutOfTheLog) {
  const std::string record = R"({"MaxSDKKey":"s3cret","IdFA":"unit"})";
  backEnd.values = {{"dataNetwork_2", record},
                    {"banner_type", "1.9"},
                    {"value_impress_ads", "lots"},
                    {"value_super_impression_ads", "1e30"}};
  Build();
  EXPECT_EQ(Prefs::GetString("dataNetwork"), record);
  // A fraction is cut off, so 1.9 becomes 1. Text that is no number, or a number too large for an
  // int, ends up as 1 too.
  EXPECT_EQ(Prefs::GetInt("banner_type"), 1);
  EXPECT_EQ(Prefs::GetInt("value_impress_ads"), 1);
  EXPECT_EQ(Prefs::GetInt("value_super_impression_ads"), 1);
  EXPECT_EQ(log.infos.back(), R"(dataNetwork {"MaxSDKKey":"***","IdFA":"unit"})");
  // When the text breaks off before the closing quote, everything after the key's name is masked.
  EXPECT_EQ(ads::WithSdkKeyMasked(R"({"MaxSDKKey":"s3cret)"), R"({"MaxSDKKey***)");
  EXPECT_EQ(backEnd.reports, Strings{"screen_view screen_name=Splash screen_class=GameActivity"});
}

struct NoFetch : AdsTest, testing::WithParamInterface<bool> {};

TEST_P(NoFetch, StartsNoAdsAndForgetsTheSavedCopies) {
  if (GetParam()) {
    backEnd.outcome = FetchOutcome::kFailed;
  } else {
    backEnd.dependencies = DependencyStatus::kUnavailableOther;
  }
  Prefs::SetInt("isShowOpenAds", 1);
  backEnd.values["dataNetwork_2"] = "{}";
  Build();
  // The loader still counts as finished after a failure, while the ads stay unstarted.
  EXPECT_TRUE(ads::RemoteConfigController::instance->isInit);
  EXPECT_FALSE(Core().isInit);
  EXPECT_EQ(Prefs::GetInt("isShowOpenAds"), 0);
  EXPECT_FALSE(Prefs::HasKey("banner_type"));
}
INSTANTIATE_TEST_SUITE_P(FetchOrDependencies, NoFetch, testing::Bool());

TEST_F(RemoteLoader, TheOlderLoaderStartsTheAdsFromItsOwnKeys) {
  backEnd.values = {{"dataNetwork", R"({"TypeMediation":1})"}, {"ads_config_native", "native"}};
  // The first fetch fails so that Build does not start the ads; what follows can then only come
  // from the older loader, added by hand below.
  backEnd.outcome = FetchOutcome::kFailed;
  Build();
  backEnd.outcome = FetchOutcome::kCompleted;
  Prefs::SetInt("Banner_type", 4);
  int done = 0;
  Facade().gameObject().Add<ads::RemoteConfig>().OnFetchDone = [&] { ++done; };
  Settle();
  EXPECT_EQ(done, 1);
  // The number saved on the device is handed to the back end as the default, in text form.
  EXPECT_EQ(backEnd.defaults["Banner_type"], "4");
  EXPECT_EQ(Prefs::GetString("Ads_config_native"), "native");
  EXPECT_EQ(Core().dataAdsMediationConfig.value().TypeMediation, 1);
}

}  // namespace
}  // namespace test
