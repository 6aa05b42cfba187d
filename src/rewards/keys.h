// The saved keys that only the rewards use.
#pragma once

namespace rewards::saved {

/// 1 once the first claim pop-up has closed; until then claims ask for no interstitial.
inline constexpr char kFirtsClaim[] = "FirtsClaim";
/// Exists once the player has tapped rate.
inline constexpr char kRateUs[] = "RateUs";

}  // namespace rewards::saved
