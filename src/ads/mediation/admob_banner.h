// The AdMob banner of every strategy: loaded hidden, and retried until it fills.
#pragma once

#include <memory>
#include <string>

#include "ads/prelude.h"
#include "platform/services/admob_network.h"

namespace ads {

class AdmobBanner : public Component {
 public:
  void Init(std::string id) { _adUnitId = std::move(id); }

  void LoadBannerAdMob();
  void LoadBannerAdMobAgain();
  void CreateBannerView();
  void DestroyBannerView();
  void ShowAdmobBanner();
  void HiddenAdmobBanner();

 private:
  std::string _adUnitId;
  bool isShowing = false;
  std::unique_ptr<AdmobBannerView> _bannerView;
  int bannerRetryAttempt = 0;
};

}  // namespace ads
