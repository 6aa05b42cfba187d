/*
 * Keeps at most one native ad loaded by trying a list of units in turn. A request skips empty ids
 * and starts one load; its result either stores the ad and resets both counters, or moves on to
 * the next unit and asks again. After too many fruitless passes a timed pause turns requests away
 * until its callback restarts the list. The loading and waiting flags keep requests from
 * overlapping.
 */
#include "ads/native/native_admob_manager.h"

#include <utility>

#include "ads/callbacks.h"
#include "ads/config/remote_config_controller.h"
#include "platform/services/services.h"

namespace ads {
namespace {

constexpr int kRepeatsBeforePause = 3;
constexpr float kPauseSeconds = 180;

}  // namespace

void NativeAdmobManager::InitNativeData() {
  nativeConfigRemote = ReadNativeConfig(RemoteConfigController::instance->ads_config_native);
  isInit = true;
  if (nativeConfigRemote) {
    Log::Info("nativeConfigRemote" + std::to_string(UnitCount()));
  }
}

bool NativeAdmobManager::CheckNative() {
  if (nativeAd && nativeConfigRemote->IsEnable) {
    return true;
  }
  RequestNativeAds();
  return false;
}

void NativeAdmobManager::RequestNativeAd(int _index) {
  if (!nativeConfigRemote || nativeAd || isLoadingNativeAds || isWaitingLoad || _index < 0 ||
      _index >= UnitCount()) {
    return;
  }
  index = _index;
  // An empty id counts as a failed unit, so a list of nothing but empty ids ends in the pause and
  // not in an endless loop.
  while (nativeConfigRemote->ListId[index].empty()) {
    if (!Advance()) {
      return;
    }
  }
  isLoadingNativeAds = true;
  SystemOf<Services>().admob->LoadNative(
      nativeConfigRemote->ListId[index],
      OnMainThread(this, [this](NativeAdPtr ad) { OnResult(std::move(ad)); }));
}

void NativeAdmobManager::OnResult(NativeAdPtr ad) {
  isLoadingNativeAds = false;
  if (ad) {
    index = 0;
    indexContinue = 0;
    nativeAd = std::move(ad);
    lastTimeLoadedNativeAds = Time::Game();
  } else if (!isWaitingLoad && Advance()) {
    RequestNativeAds();
  }
}

// With two units, the first three failed passes wrap round and go on; the fourth, after eight
// failures, begins the pause. Only a loaded ad resets the pass count, so after a pause one more
// failed pass begins the next.
bool NativeAdmobManager::Advance() {
  if (++index < UnitCount()) {
    return true;
  }
  index = 0;
  if (++indexContinue > kRepeatsBeforePause) {
    isWaitingLoad = true;
    CallAfter(kPauseSeconds, [this] { RequestNativeDelay(); });
  }
  return !isWaitingLoad;
}

void NativeAdmobManager::RequestNativeDelay() {
  isLoadingNativeAds = false;
  isWaitingLoad = false;
  RequestNativeAd(0);
}

void NativeAdmobManager::CallWhenDestroyNative(bool isCheck) {
  // An ad loaded at 100 with a `TimeDestroy` of 60 is kept before game time 160 and replaced from
  // then on.
  if (!isCheck || !nativeConfigRemote || isLoadingNativeAds || isWaitingLoad ||
      Time::Game() < lastTimeLoadedNativeAds + nativeConfigRemote->TimeDestroy) {
    return;
  }
  ClearNativeAds();
  RequestNativeAd(0);
}

void NativeAdmobManager::ClearNativeAds() {
  // The member is emptied before `Destroy` runs, so a second call finds nothing to destroy.
  if (const NativeAdPtr ad = std::exchange(nativeAd, nullptr)) {
    ad->Destroy();
  }
}

}  // namespace ads
