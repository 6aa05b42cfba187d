/*
 * Sends play-time milestones, offer outcomes, ad status and the first quit to the analytics
 * service. The play clock adds the time since it was started to the seconds saved by earlier runs,
 * and `Update` compares the sum with the next milestone. An offer's event is followed by a refresh
 * of the saved counters as user properties.
 */
#include "ads/analytics/firebase_ctrl.h"

#include <fmt/format.h>

#include "ads/keys.h"
#include "platform/services/services.h"

namespace ads {
namespace {

constexpr std::array kMilestones = {10, 20, 30, 45, 60};

Analytics& Service() {
  return *SystemOf<Services>().analytics;
}

/// The property is named after its key.
void ReportCounter(const char* key) {
  Service().SetUserProperty(key, std::to_string(Prefs::GetInt(key)));
}

}  // namespace

void FirebaseCtrl::Start() {
  // The clock stays off until `StartTimePlay`, which must come after this or it would be switched
  // off again.
  isTime = false;
  startTime = false;
}

void FirebaseCtrl::StartTimePlay() {
  timePlay = Prefs::GetInt(keys::kTimePlay);
  // Milestones below the saved time are skipped: with 21 saved, 30, 45 and 60 remain.
  checkTimes.assign(std::ranges::lower_bound(kMilestones, timePlay), kMilestones.end());
  isTime = true;
  startTime = true;
  timeOpenPlay = Time::Now();
}

void FirebaseCtrl::Update() {
  if (!isTime || timePlay > kMilestones.back() || totalTimePlay > kMilestones.back()) {
    return;
  }
  totalTimePlay = timePlay + static_cast<int>(Time::Now().SecondsSince(timeOpenPlay));
  // Whole seconds must exceed the milestone, so 30 is reported at 31 at the earliest, and the time
  // reached is what gets saved. At most one milestone is handled per frame.
  if (!checkTimes.empty() && totalTimePlay > checkTimes.front()) {
    LogEventTimePlay(checkTimes.front());
    checkTimes.erase(checkTimes.begin());
    Prefs::SetInt(keys::kTimePlay, totalTimePlay);
  }
}

void FirebaseCtrl::LogEventTimePlay(int time) {
  Service().LogEvent(fmt::format("Played_{}", time), {});
}

void FirebaseCtrl::LogOffer(std::string_view outcome) {
  Service().LogEvent(outcome, {});
  LogProperties();
}

void FirebaseCtrl::LogProperties() {
  ReportCounter(keys::kCountMissionFinish);
  ReportCounter(keys::kCountMissionEnter);
  Service().SetUserProperty("total_distance_move",
                            fmt::format("{}", Prefs::GetFloat(keys::kDriveKM)));
  ReportCounter(keys::kCountCheckAllMap);
  ReportCounter(keys::kCountCrashCar);
  ReportCounter(keys::kCountRepairCar);
}

void FirebaseCtrl::LogEventFirstQuit() {
  // The key's presence is the marker, whatever its value.
  if (!Prefs::HasKey(keys::kQuitFirst)) {
    Service().LogEvent("quit_game_first_time", {});
    Prefs::SetInt(keys::kQuitFirst, 1);
  }
}

void FirebaseCtrl::LogEvenAdsStatus(AdsType adsType, AdsStatus adsStatus, std::string_view adsPos,
                                    bool isInternet) {
  if (!isReady) {
    return;
  }
  Service().LogEvent(event_ads_status,
                     {{"ads_type", adsType == AdsType::rewarded ? "rewarded" : "force_ads"},
                      {"ads_status", adsStatus == AdsStatus::success ? "success" : "fail"},
                      {"ads_pos", std::string(adsPos)},
                      {"internet", isInternet ? "True" : "False"}});
}

}  // namespace ads
