// The kinds of advertisement that both networks serve.
#pragma once

namespace platform {

enum class AdFormat { kInterstitial, kRewarded, kAppOpen, kBanner };

}  // namespace platform
