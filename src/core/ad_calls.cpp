/*
 * Passes the screens' ad requests on to the shared ad manager, or straight to the panel for a
 * native ad, and keeps no state itself.
 */
#include "core/ad_calls.h"

#include "ads/ads_manager.h"
#include "ads/native/native_ui.h"

namespace core {

void ShowInterstial(PositionAds placement, const std::function<void()>& action) {
  ads::AdsManager::instance->ShowInterstial(placement, action);
}

void ShowRewardVideo(AdsRwPos placement, std::function<void()> action) {
  ads::AdsManager::instance->ShowRewardVideo(std::move(action), placement);
}

void ShowNativeAd(Ref<ads::NativeUI> panel) {
  panel->ShowIfReady();
}

}  // namespace core
