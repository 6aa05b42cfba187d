// Turns each paid ad impression into two analytics events and one attribution record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ads {

struct FirebaseEvent {
  static constexpr std::string_view nameSuperAdsimpression = "super_impression_ads";

  /// `adRev` is in US dollars.
  static void LogEventAdsImpresstion(const std::string& platform, const std::string& adsUnitName,
                                     const std::string& adsPlacment, const std::string& adFormat,
                                     double adRev, const std::string& adNetwork);
  /// AdMob tells only the price, in millionths of a dollar.
  static void LogAdmobImpression(std::int64_t micros);
};

}  // namespace ads
