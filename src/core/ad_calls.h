// The calls by which the game's screens reach the ad facade.
#pragma once

#include "ads/placements.h"
#include "core/prelude.h"

namespace ads {
class NativeUI;
}

namespace core {

using ads::AdsRwPos;
using ads::PositionAds;

/// Runs `action` at once; an interstitial may follow.
void ShowInterstial(PositionAds placement, const std::function<void()>& action);
/// Runs `action` only once the reward has been granted.
void ShowRewardVideo(AdsRwPos placement, std::function<void()> action);
/// Fills the panel when a native ad is ready.
void ShowNativeAd(Ref<ads::NativeUI> panel);

}  // namespace core
