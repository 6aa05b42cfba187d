/*
 * Runs the ad object on the scripted networks and checks which of them shows, what is asked for
 * next and how long a retry waits. A test sets remote values, starts the networks, fills or fails
 * requests and settles, so that posted callbacks have run before it checks. The shown units tell
 * the winner: "max" is MAX's, while AdMob's are named by their floors. Delays are measured on the
 * runtime's clock by stepping frames, so long waits need not pass in real time.
 */
#include <thread>

#include "ads/fake_services.h"

namespace test {
namespace {

/// Members that give every strategy the same AdMob units for both formats, each named by its floor.
std::string Floors(std::initializer_list<int> floors) {
  Strings units;
  for (const int floor : floors) {
    // The floor serves as both name and price: 5 gives {"Id":"5","Value":5}.
    units.push_back(fmt::format(R"({{"Id":"{0}","Value":{0}}})", floor));
  }
  const std::string list = fmt::format("[{}]", fmt::join(units, ","));
  // The same list again, with two more units, "hi" and "me", that have no price of their own.
  const std::string autoFloor = R"({"IdHi":"hi","IdMe":"me","ListManualID":)" + list + "}";
  return fmt::format(R"("ListIDAddValueFA":{0},"ListIDAddValueRW":{0},"ListManualIDFA":{0},)"
                     R"("ListManualIDRW":{0},"DataAdmobAutoFloorFA":{1},)"
                     R"("DataAdmobAutoFloorRW":{1},"TimeDelayLoad":1,"ValueAdd":0.5)",
                     list, autoFloor);
}

class Mediation : public AdsTest {
 protected:
  void Show(AdFormat format) { format == kRW ? Core().ShowReward({}) : Core().ShowFAAds(); }
  bool Covered() { return Core().objBlockShowAds->ActiveSelf(); }

  /// Whole seconds from a failure until `loads` goes up.
  int RetryDelay(const std::function<void()>& fail, const std::function<int()>& loads) {
    // Counted before the failure, so that a reload made at once is seen as a delay of 0.
    const int before = loads();
    const double start = Time::Real();
    fail();
    // The limit ends the loop when no retry comes; the result is then about 100, which no test
    // expects.
    while (loads() == before && Time::Real() < start + 100) {
      runtime.Frame(0.1f);
    }
    // Cutting off the fraction absorbs the frame step: a retry due after 2 s may be seen at 2.1
    // and still gives 2.
    return static_cast<int>(Time::Real() - start);
  }
  // Each call is one more failure in a row, so repeated calls walk up the back-off.
  int MaxRetryDelay(AdFormat format) {
    return RetryDelay([&] { max.events[format].loadFailed("NoFill"); },
                      [&] { return max.loads[format]; });
  }
};

struct Choice {
  int strategy;
  double maxPrice;  ///< 0 when MAX has no ad.
  bool admobFills;  ///< At a floor of 5.
  // The unit expected on the screen, or null when nothing may show.
  const char* winner;
};
// The MAX prices lie around a thousandth of AdMob's floor of 5. At exactly 0.005 AdMob wins under
// strategy 0 and MAX under strategy 1. Under strategy 2 AdMob wins whenever it fills, even against
// 0.9.
constexpr Choice kChoices[] = {
    {0, 0.004, true, "5"},    {0, 0.005, true, "5"},  {0, 0.006, true, "max"},
    {0, 0.004, false, "max"}, {0, 0, false, nullptr}, {1, 0.004, true, "5"},
    {1, 0.005, true, "max"},  {1, 0, true, "5"},      {1, 0.001, false, "max"},
    {1, 0, false, nullptr},   {2, 0.9, true, "5"},    {2, 0.001, false, "max"},
    {2, 0, false, nullptr},
};

struct StrategyChoice : Mediation, testing::WithParamInterface<int> {};

TEST_P(StrategyChoice, ShowsTheRightNetworkAndUncoversTheGameAfterwards) {
  const Choice& choice = kChoices[GetParam()];
  Start(choice.strategy, Floors({5}));
  for (const AdFormat format : {kFA, kRW}) {
    // MAX comes first because under strategy 0 AdMob is asked only once MAX has loaded, and
    // FakeAdmob::Fill needs a request to answer.
    if (choice.maxPrice > 0) {
      max.Fill(format, choice.maxPrice);
      Settle();
    }
    if (choice.admobFills) {
      admob.Fill(format);
      Settle();
    }
    EXPECT_EQ(format == kRW ? Core().CheckRW() : Core().CheckFA(), choice.winner != nullptr);
    shows.units.clear();
    Show(format);
    // Has to stop the test on a mismatch, since Close below needs an ad that was really shown.
    ASSERT_EQ(shows.units, choice.winner ? Strings{choice.winner} : Strings{});
    if (choice.winner) {
      EXPECT_TRUE(Covered());
      Close();
    }
    // Holds for the rows without a winner too: a refused show must not leave the game covered.
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Core().isShowingAds);
  }
}
// The parameter is an index into the table, so a new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(All, StrategyChoice, testing::Range<int>(0, std::size(kChoices)));

struct Waterfall : Mediation, testing::WithParamInterface<int> {};

TEST_P(Waterfall, StepsDownOnFailureWrapsAndRestartsAfterAShow) {
  // The floors are out of order on purpose; the walk must go down from the highest all the same.
  Start(GetParam(), Floors({5, 20, 10}));
  const Strings walk = GetParam() == 1 ? Strings{"20", "10", "5", "20", "10"}
                                       : Strings{"20", "10", "5", "hi", "me", "20", "10"};
  for (const AdFormat format : {kFA, kRW}) {
    // Starts at 1 because the first unit was already asked for when the network started.
    for (std::size_t step = 1; step < walk.size(); ++step) {
      EXPECT_EQ(RetryDelay([&] { admob.Fail(format); }, [&] { return admob.asked[format].size(); }),
                1);
    }
    EXPECT_EQ(admob.asked[format], walk);
    // One error for each failure. Taking them empties the log, so the second format counts from
    // zero.
    EXPECT_EQ(log.TakeErrors().size(), walk.size() - 1);

    admob.Fill(format);
    Settle();
    Show(format);
    Close();
    // The last request was for "10", so merely going on would have asked for "5".
    EXPECT_EQ(admob.asked[format].back(), "20");
  }
}
INSTANTIATE_TEST_SUITE_P(Strategies, Waterfall, testing::Values(1, 2));

TEST_F(Mediation, TheAdmobFloorClimbsWhileItWinsAndTriesTheBenchmarkFirst) {
  Start(0, Floors({10, 1, 5, 2}) + R"(,"BenchmarkRW":{"Id":"bench","Value":3})");
  for (const AdFormat format : {kFA, kRW}) {
    // Filled once and never shown, so MAX's ad stays as the rival in all three rounds.
    max.Fill(format, 0.0015);
    for (int round = 0; round < 3; ++round) {
      Settle();
      admob.Fill(format);
      Settle();
      Show(format);
      Close();
      // Close has let only 0.1 s pass; the wait below brings it to 0.5 s, past the delay.
      EXPECT_FALSE(admob.pending[format]) << "the reload waits 0.4 s";
      Wait(0.4f);
    }
  }
  // Against MAX's 0.0015 the floor of 1 is passed over and 2 comes first. Each win moves one floor
  // up, and 10 repeats as there is none higher. For rewarded ads the benchmark of 3 comes in
  // between 2 and 5.
  EXPECT_EQ(admob.asked[kFA], (Strings{"2", "5", "10", "10"}));
  EXPECT_EQ(admob.asked[kRW], (Strings{"2", "bench", "5", "10"}));
}

TEST_F(Mediation, PriceMediationAsksAdmobOnlyOnceForEachMaxLoadAfterItHasStarted) {
  backEnd.values["dataNetwork_2"] = "{" + Floors({1, 2}) + "}";
  Build();
  max.finishStart();
  Settle();
  max.Fill(kFA, 0.5);
  admob.finishStart();
  Settle();
  // The MAX load came before AdMob had started, and it is not made up for later.
  EXPECT_EQ(admob.asked[kFA], Strings{});

  max.Fill(kFA, 0.5);
  Settle();
  admob.Fail(kFA);
  // Far longer than the one-second retry of the waterfall, so a retry would show up as a second
  // request.
  Wait(5);
  EXPECT_EQ(admob.asked[kFA], Strings{"2"});
  EXPECT_EQ(log.TakeErrors(), Strings{"interstitial ad failed to load an ad with error : no fill"});
}

TEST_F(Mediation, MaxRetriesDoubleUpTo64SecondsAndOnlyAppOpenNeverResets) {
  Start(1);
  for (const AdFormat format : {kFA, kRW, AdFormat::kAppOpen}) {
    for (const int expected : {2, 4, 8, 16, 32, 64, 64}) {
      EXPECT_EQ(MaxRetryDelay(format), expected);
    }
    max.Fill(format, 0.001);
    // A load sets the count back, so the next delay is 2 again; for the app open ad it stays at
    // the cap.
    EXPECT_EQ(MaxRetryDelay(format), format == AdFormat::kAppOpen ? 64 : 2);
  }
}

TEST_F(Mediation, AnAdThatFailsToOpenUncoversTheGameAndIsReplaced) {
  Start(2, Floors({5}));
  const auto ad = admob.Fill(kFA);
  max.Fill(kFA, 0.001);
  Settle();
  int ended = 0;
  // AdMob's ad goes first under strategy 2. Its replacement is asked for but not filled, so the
  // second show falls to MAX.
  for (const auto& fail : {ad->events.failedToOpen, max.events[kFA].displayFailed}) {
    Core().ShowFAAds([&] { ++ended; });
    fail("broken");
    Settle();
    EXPECT_FALSE(Covered());
  }
  EXPECT_EQ(shows.units, (Strings{"5", "max"}));
  // The callback runs even though neither ad opened, so a game that waits for it goes on.
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(admob.asked[kFA].size(), 2u);
  EXPECT_EQ(max.loads[kFA], 2);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Mediation, AnInterstitialIsRefusedUnderTheAppOpenAd) {
  Start(1);
  max.Fill(kFA, 0.001);
  max.Fill(AdFormat::kAppOpen, 0.001);
  Core().ShowOpenAds();
  Core().ShowFAAds();
  Close();
  EXPECT_EQ(shows.units, Strings{"open"});
  EXPECT_FALSE(Covered());
}

TEST_F(Mediation, TheMaxBannerIsMadeHiddenAndShownOnceByItsRule) {
  backEnd.values["ads_config_2"] = R"({"ConfigBanner":{"IsShow":true}})";
  Start(0);
  Facade().ShowBanner();
  Facade().HideBanner();
  // "hide" right after the creation keeps the banner off the screen until ShowBanner.
  EXPECT_EQ(max.calls,
            (Strings{"create bn", "adaptive_baner=true", "hide", "consent", "show", "hide"}));
  EXPECT_EQ(admob.banner, nullptr);
}

TEST_F(Mediation, TheAdmobBannerIsCollapsibleAtFirstAndRetriedPlain) {
  backEnd.values["banner_type"] = "1";
  Start(1);
  EXPECT_EQ(max.calls, Strings{"consent"});
  FakeBanner& banner = *admob.banner;
  EXPECT_FALSE(banner.shown) << "its rule is off";
  // Two failures in a row, with the delay doubled each time.
  for (const int expected : {2, 4}) {
    EXPECT_EQ(
        RetryDelay([&] { banner.events.loadFailed(""); }, [&] { return banner.loads.size(); }),
        expected);
  }
  EXPECT_EQ(banner.loads, (std::vector<FakeBanner::Extras>{{{"collapsible", "bottom"}}, {}, {}}));
  // Asked of the core itself, the banner shows although its rule is off.
  Core().ShowBanner();
  EXPECT_TRUE(banner.shown);
}

TEST_F(Mediation, CallbacksFromOtherThreadsRewardOnceOnTheMainThread) {
  Start(0, Floors({5}));
  max.Fill(kRW, 0.001);
  Settle();
  const auto ad = admob.Fill(kRW);
  Settle();
  std::vector<std::thread::id> rewardedOn;
  Core().ShowReward([&] { rewardedOn.push_back(std::this_thread::get_id()); });

  constexpr int kBursts = 200;
  backEnd.reports.clear();
  // The handlers are copied out, so the threads need not look them up in the fakes while the main
  // thread may be changing those.
  const auto storm = [&, events = max.events[kFA], reward = shows.reward] {
    for (int burst = 0; burst < kBursts; ++burst) {
      reward();
      ad->events.paid(1000);
      events.loadFailed("NoFill");
      events.hidden();
    }
  };
  {
    // Both threads run while Wait steps frames here, and are joined at the closing brace. Close
    // then settles once more for callbacks posted late.
    const std::jthread first(storm);
    const std::jthread second(storm);
    Wait(1);
  }
  Close();
  EXPECT_EQ(rewardedOn, std::vector{std::this_thread::get_id()});
  // Two threads with 200 bursts of three reports each make 1200; a smaller count means that some
  // were lost.
  EXPECT_EQ(backEnd.reports.size(), 2u * kBursts * 3);
}

}  // namespace
}  // namespace test
