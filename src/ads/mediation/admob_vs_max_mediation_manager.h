// Price mediation: each MAX price picks the AdMob unit whose floor just beats it, and the ad that
// is worth more is shown. While AdMob keeps winning, its floor climbs.
#pragma once

#include <string>
#include <vector>

#include "ads/config/records.h"
#include "ads/mediation/admob_slot.h"
#include "ads/mediation/max_driver.h"

namespace ads {

/// Prices are for one impression.
class AdmobVsMaxMediationManager : public MaxDriver {
 public:
  void Init(const MaxIds& maxIds, std::vector<StructID> _structIDsFA,
            std::vector<StructID> _structIDsRW, float _valueadd, StructID _benchmarkFA,
            StructID _benchmarkRW);

  bool GetFA() const { return IsReady(fa); }
  bool CheckRewardReady() const { return IsReady(rw); }
  double FaValueMax() const { return MaxRevenue(fa.format); }
  double RwValueMax() const { return MaxRevenue(rw.format); }

  void ShowForceAds();
  void ShowRewarded() { ShowBetter(rw); }
  void ShowAdRW() { rw.slot.ShowIfReady(); }
  void ShowBanner() { SetBanner(true); }
  void HiddenBanner() { SetBanner(false); }

  void LoadInterstitialAdAdmob(double v, bool withBenchmark) { LoadAdmob(fa, v, withBenchmark); }
  void LoadRewardedAdMob(double x, bool withBenchmark) { LoadAdmob(rw, x, withBenchmark); }
  void DestroyFAAdmob() { fa.slot.Destroy(); }
  void DestroyRWAdmob() { rw.slot.Destroy(); }

  // The AdMob unit to load against a price; empty when none is to be loaded.
  std::string GetIDFA(double _curV) { return ChooseUnit(fa, _curV, false); }
  std::string GetIDFAWithBenchmark(double _curV) { return ChooseUnit(fa, _curV, true); }
  std::string GetIDRW(double _curV) { return ChooseUnit(rw, _curV, false); }
  std::string GetIDRWWithBenchmark(double _curV) { return ChooseUnit(rw, _curV, true); }

 private:
  struct Lane {
    AdFormat format;
    AdmobSlot slot;
    std::vector<StructID> floors;  ///< Lowest first.
    StructID benchmark;
    double valueAdmob = 0;  ///< The floor of the unit chosen last.
  };

  void SetUp(Lane& lane, std::vector<StructID> floors, StructID benchmark);
  void OnMaxLoaded(AdFormat format, double revenue) override;
  bool IsIdle(const Lane& lane) const { return admob.isInit && !lane.slot.isLoading; }
  bool IsReady(const Lane& lane) const { return MaxIsReady(lane.format) || lane.slot.CanShow(); }
  std::string ChooseUnit(Lane& lane, double price, bool withBenchmark);
  void LoadAdmob(Lane& lane, double price, bool withBenchmark);
  Routine Reload(Lane* lane);
  void ShowBetter(Lane& lane);
  void SetBanner(bool shown);

  AdmobStart admob;
  float valueAdd = 0;
  Lane fa{AdFormat::kInterstitial, {*this, AdFormat::kInterstitial}};
  Lane rw{AdFormat::kRewarded, {*this, AdFormat::kRewarded}};
};

}  // namespace ads
