/*
 * Reports the revenue of an ad impression to analytics twice, each time scaled by a multiplier
 * from the configuration loader, and once unscaled to attribution. The AdMob entry point converts
 * its price and takes the same path, with the fields it lacks left empty.
 */
#include "ads/analytics/firebase_event.h"

#include "ads/config/remote_config_controller.h"
#include "platform/services/services.h"

namespace ads {

void FirebaseEvent::LogEventAdsImpresstion(const std::string& platform,
                                           const std::string& adsUnitName,
                                           const std::string& adsPlacment,
                                           const std::string& adFormat, double adRev,
                                           const std::string& adNetwork) {
  const RemoteConfigController& loader = *RemoteConfigController::instance;
  // The multipliers come from the loader, so an impression that arrives during a fetch is dropped,
  // not queued.
  if (loader.isFetching) {
    return;
  }
  const std::string currency = "USD";
  Services& services = SystemOf<Services>();
  const auto report = [&](std::string_view event, int multiplier) {
    services.analytics->LogEvent(event, {{Analytics::kAdPlatform, platform},
                                         {Analytics::kAdUnitName, adsUnitName},
                                         {Analytics::kAdFormat, adFormat},
                                         {Analytics::kValue, multiplier * adRev},
                                         {Analytics::kCurrency, currency},
                                         {Analytics::kAdSource, adNetwork}});
  };
  // With a revenue of 0.002 and multipliers of 1 and 5, the two events carry 0.002 and 0.01, while
  // attribution gets 0.002.
  report(Analytics::kEventAdImpression, loader.value_impress_ads);
  report(nameSuperAdsimpression, loader.value_super_impression_ads);
  services.attribution->TrackAdRevenue(
      {platform, adRev, currency, adNetwork, adsUnitName, adsPlacment});
}

void FirebaseEvent::LogAdmobImpression(std::int64_t micros) {
  // A price of 2500 micros becomes 0.0025 dollars.
  LogEventAdsImpresstion("admob_sdk", "", "", "", static_cast<float>(micros) / 1e6f, "");
}

}  // namespace ads
