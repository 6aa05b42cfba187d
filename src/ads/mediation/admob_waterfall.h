// AdMob waterfalls: the unit with the highest floor is asked first, each failure steps down to the
// next, and a success starts the next walk from the top again.
#pragma once

#include <string>
#include <vector>

#include "ads/config/records.h"
#include "ads/mediation/admob_slot.h"
#include "ads/mediation/loading.h"

namespace ads {

class AdmobWaterfall : public Component {
 public:
  bool IsReady(AdFormat format) const { return admob.isInit && LaneOf(format).slot.CanShow(); }
  /// The ready ad's floor for one impression, or `kNotReady`.
  double ValueOf(AdFormat format) const {
    return IsReady(format) ? LaneOf(format).value : kNotReady;
  }

  void ShowFAAd() { fa.slot.ShowIfReady(); }
  void ShowAdRW() { rw.slot.ShowIfReady(); }
  void CallLoadFA() { LoadCurrent(fa); }
  void CallLoadRW() { LoadCurrent(rw); }
  void LoadInterstitialAdAdmob(const std::string& _idAds) { Load(fa, _idAds); }
  void LoadRewardedAd(const std::string& id) { Load(rw, id); }

 protected:
  /// Each list is in the order of asking.
  void StartWalking(std::vector<StructID> stepsFA, std::vector<StructID> stepsRW, float delay);

 private:
  struct Lane {
    AdmobSlot slot;
    std::vector<StructID> steps;
    std::size_t indexInList = 0;
    double value = 0;  ///< Of the unit asked for last.
  };

  const Lane& LaneOf(AdFormat format) const { return format == AdFormat::kRewarded ? rw : fa; }
  void SetUp(Lane& lane, std::vector<StructID> steps);
  void LoadCurrent(Lane& lane);
  void Load(Lane& lane, const std::string& unit);

  AdmobStart admob;
  float delayTime = 0;  ///< Seconds of game time between steps.
  Lane fa{{*this, AdFormat::kInterstitial}};
  Lane rw{{*this, AdFormat::kRewarded}};
};

/// Walks a fixed list.
class AdmobManualManager : public AdmobWaterfall {
 public:
  void Init(const std::vector<StructID>& _dataFA, const std::vector<StructID>& _dataRW,
            float _delayTime);

  double GetFA() const { return ValueOf(AdFormat::kInterstitial); }
  double GetRW() const { return ValueOf(AdFormat::kRewarded); }
};

/// Walks a list, then a high-floor unit and a medium-floor one.
class AdmobAutoFloorManager : public AdmobWaterfall {
 public:
  void Init(const DataAdmobAutoFloor& _dataFA, const DataAdmobAutoFloor& _dataRW, float _delayTime);

  bool GetFA() const { return IsReady(AdFormat::kInterstitial); }
  bool GetRW() const { return IsReady(AdFormat::kRewarded); }
};

}  // namespace ads
