// Reports play to analytics: a new player's first minute, challenge offers and the first quit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/analytics/singleton_abstract.h"

namespace ads {

class FirebaseCtrl : public SingletonAbstract<FirebaseCtrl> {
 public:
  enum class AdsType { rewarded, force_ads };
  enum class AdsStatus { success, fail };

  bool isReady = false;    ///< The ad-status event may be sent; the game leaves it off.
  bool startTime = false;  ///< The play clock was started in this run.
  std::string event_ads_status = "ad_status1";

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override { LogEventFirstQuit(); }

  /// Starts the play clock, with the milestones that earlier runs have not passed.
  void StartTimePlay();
  void LogEventAcceptMission() { LogOffer("Popup_mission_event_accept"); }
  void LogEventRejectMission() { LogOffer("Popup_mission_event_reject"); }
  void LogEventAutoMission() { LogOffer("Popup_mission_event_auto"); }
  void LogEvenAdsStatus(AdsType adsType, AdsStatus adsStatus, std::string_view adsPos,
                        bool isInternet);

  void LogEventTimePlay(int time);
  void LogProperties();
  void LogEventFirstQuit();

 private:
  void LateAwake() override {}
  void LateStart() override {}
  void LogOffer(std::string_view outcome);

  DateTime timeOpenPlay;
  bool isTime = false;
  int timePlay = 0;  ///< Seconds played in earlier runs.
  int totalTimePlay = 0;
  std::vector<int> checkTimes;  ///< The milestones still to be reported, in seconds, lowest first.
};

}  // namespace ads
