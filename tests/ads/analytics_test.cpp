/*
 * Checks the analytics reports for play time, ad revenue and player statistics against a fake back
 * end that collects them as strings. Take empties that collection, so each comparison covers only
 * what came in since the last call.
 */
#include "ads/analytics/firebase_ctrl.h"
#include "ads/fake_services.h"

namespace test {
namespace {

using ads::FirebaseCtrl;

class AnalyticsReports : public AdsTest {
 protected:
  Strings Take() { return std::exchange(backEnd.reports, {}); }

  /// Plays for 70 s, and gives each report with the second it came in.
  Strings Play() {
    Build();
    // Drops the reports of the start-up, which would otherwise be timed with the first second.
    Take();
    FirebaseCtrl::Instance->StartTimePlay();
    Strings timed;
    // Shifts the sampling by half a second, so that a once-a-second tick falls clearly inside one
    // step of the loop and not on its edge.
    Wait(0.5f);
    for (int second = 1; second <= 70; ++second) {
      Wait(1);
      for (const std::string& report : Take()) {
        timed.push_back(fmt::format("{}@{}", report, second));
      }
    }
    return timed;
  }
};

TEST_F(AnalyticsReports, ANewPlayerPassesFiveMilestones) {
  // A milestone is reported when the count passes it, so 10 comes at second 11. The count ends at
  // 61 although play goes on to 70, so it stops after the last milestone.
  EXPECT_EQ(Play(), (Strings{"Played_10@11", "Played_20@21", "Played_30@31", "Played_45@46",
                             "Played_60@61"}));
  EXPECT_EQ(Prefs::GetInt("TimePlay"), 61);
}

TEST_F(AnalyticsReports, AReturningPlayerGoesOnFromTheLastMilestone) {
  Prefs::SetInt("TimePlay", 21);
  // The saved 21 counts as time already played: 21 + 10 = 31 passes 30, 21 + 25 = 46 passes 45,
  // and 21 + 40 = 61 passes 60. The milestones at 10 and 20 are not repeated.
  EXPECT_EQ(Play(), (Strings{"Played_30@10", "Played_45@25", "Played_60@40"}));
}

TEST_F(AnalyticsReports, RevenueIsMultipliedForAnalyticsButNotForAttribution) {
  backEnd.values = {{"value_impress_ads", "2"}, {"value_super_impression_ads", "3"}};
  Start(1, R"("ListManualIDFA":[{"Id":"a"}])");
  const auto ad = admob.Fill(kFA);
  Settle();
  Take();
  max.events[kRW].revenuePaid({"unit", "place", "REWARDED", "net", 0.004});
  // AdMob gives revenue in millionths, so this is 0.25 USD: 0.5 after the factor of 2, 0.75 after
  // the factor of 3, and 0.25 unchanged for attribution.
  ad->events.paid(250000);
  Settle();
  const std::string byMax = " ad_platform=applovin_max_sdk ad_unit_name=unit ad_format=REWARDED";
  const std::string byAdmob = " ad_platform=admob_sdk ad_unit_name= ad_format=";
  EXPECT_EQ(Take(),
            (Strings{"ad_impression" + byMax + " value=0.008 currency=USD ad_source=net",
                     "super_impression_ads" + byMax + " value=0.012 currency=USD ad_source=net",
                     "revenue applovin_max_sdk 0.004 USD net unit place",
                     "ad_impression" + byAdmob + " value=0.5 currency=USD ad_source=",
                     "super_impression_ads" + byAdmob + " value=0.75 currency=USD ad_source=",
                     "revenue admob_sdk 0.25 USD   "}));
}

TEST_F(AnalyticsReports, AnOfferBringsTheStatisticsAndOnlyTheFirstQuitIsReported) {
  Build();
  Take();
  const Ref<FirebaseCtrl> first = FirebaseCtrl::Instance;
  // A second controller must not take over the instance, nor add a second quit report to the list
  // below.
  GameObject::Create("Second").Add<FirebaseCtrl>();
  EXPECT_EQ(FirebaseCtrl::Instance, first);

  // The two values saved here come back as 12.3 and 4; the counters left unsaved are reported as
  // 0.
  Prefs::SetFloat("DriveKM", 12.3f);
  Prefs::SetInt("count_crash_car", 4);
  first->LogEventRejectMission();
  Facade().ShowRewardVideo({}, ads::AdsRwPos::claim);
  runtime.Quit();
  EXPECT_EQ(Take(),
            (Strings{"Popup_mission_event_reject", "count_mission_finish:0",
                     "count_mission_enter:0", "total_distance_move:12.3", "count_check_all_map:0",
                     "count_crash_car:4", "count_repair_car:0", "quit_game_first_time"}));
}

}  // namespace
}  // namespace test
