// The MAX side of the two waterfall strategies.
#pragma once

#include "ads/mediation/max_driver.h"

namespace ads {

class MaxMediation : public MaxDriver {
 public:
  void Init(const MaxIds& newIds) { StartMax(newIds); }

  // The price of the ready ad for one impression, or `kNotReady`.
  double GetFA() const { return MaxIsReady(AdFormat::kInterstitial) ? FaValue() : kNotReady; }
  double GetRW() const { return CheckRewardReady() ? RwValue() : kNotReady; }
  double FaValue() const { return MaxRevenue(AdFormat::kInterstitial); }
  double RwValue() const { return MaxRevenue(AdFormat::kRewarded); }
  bool CheckRewardReady() const { return MaxIsReady(AdFormat::kRewarded); }

  void ShowForceAds() { ShowMaxUnlessBusy(AdFormat::kInterstitial); }
  void ShowRewarded() { ShowMax(AdFormat::kRewarded); }
  void ShowBanner() { SetBanner(true); }
  void HiddenBanner() { SetBanner(false); }

 private:
  void SetBanner(bool shown) {
    if (isShowingBanner != shown) {
      isShowingBanner = shown;
      SetMaxBannerShown(shown);
    }
  }
};

}  // namespace ads
