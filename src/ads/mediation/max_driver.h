// Runs the MAX network for every strategy: keeps one interstitial, one rewarded and one app-open ad
// loaded, makes the banner, and reports rewards and revenue.
#pragma once

#include <array>
#include <string>

#include "ads/mediation/loading.h"
#include "ads/prelude.h"
#include "platform/services/ad_format.h"

namespace ads {

/// The account's key and its ad units.
struct MaxIds {
  std::string maxSDK;
  std::string idFAMax;
  std::string idRWMax;
  std::string idBNMax;
  std::string idOpenAds;
};

class MaxDriver : public Component {
 public:
  void ShowOpenAdIfReady() { ShowMaxUnlessBusy(AdFormat::kAppOpen); }
  /// Shows the rewarded ad if it is ready, without telling the core.
  void ShowRewardedAd();

 protected:
  /// Takes the ids each time, and starts the network the first time.
  void StartMax(const MaxIds& newIds);
  /// An interstitial or rewarded ad has arrived, at this price for one impression.
  virtual void OnMaxLoaded(AdFormat /*format*/, double /*revenue*/) {}

  bool MaxIsReady(AdFormat format) const;
  /// The price of the ad that was loaded last.
  double MaxRevenue(AdFormat format) const { return lanes[static_cast<int>(format)].revenue; }
  /// Does nothing when no ad is ready.
  void ShowMax(AdFormat format);
  void ShowMaxUnlessBusy(AdFormat format);
  void SetMaxBannerShown(bool shown);

  bool isShowingBanner = false;

 private:
  struct Lane {
    int retryAttempt = 0;
    double revenue = 0;
  };

  const std::string& UnitOf(AdFormat format) const;
  void OnInitialized();
  void Subscribe(AdFormat format);
  void CreateBanner();
  void Load(AdFormat format);
  void OnLoaded(AdFormat format, double revenue);
  void OnLoadFailed(AdFormat format, const std::string& code);
  void OnEnded(AdFormat format);

  MaxIds ids;
  bool initMax = false;
  std::array<Lane, 3> lanes;  ///< By full-screen format.
};

}  // namespace ads
