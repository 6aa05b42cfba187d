// How the two networks share the ads: the three values of `TypeMediation`.
#pragma once

#include <memory>

#include "ads/config/records.h"
#include "ads/prelude.h"
#include "platform/services/ad_format.h"

namespace ads {

class AdsControl;

class Strategy {
 public:
  /// Starts the managers that the record asks for; null for an unknown `TypeMediation`.
  static std::unique_ptr<Strategy> Start(AdsControl& core, const DataAdsMediationConfig& config);

  virtual ~Strategy() = default;

  // For interstitial and rewarded ads.
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;

  virtual void ShowOpenAd() = 0;
  virtual void SetBannerShown(bool shown) = 0;
};

}  // namespace ads
