/*
 * Starts ad mediation once from a chosen record, then routes each show request to the strategy,
 * which stays null when no record could be read. The game's callbacks are parked in members: the
 * interstitial's is released when the ad ends, the reward's by a flag polled in `Update`. Both
 * full-screen formats share one showing flag and one blocking overlay.
 */
#include "ads/ads_control.h"

#include <utility>

#include "ads/config/remote_config_controller.h"
#include "ads/mediation/admob_banner.h"
#include "ads/native/native_admob_manager.h"
#include "platform/services/services.h"

namespace ads {

void AdsControl::Init(const std::string& data) {
  if (isInit) {
    return;
  }
  banner_collab = RemoteConfigController::instance->banner_collab;
  banner_type = RemoteConfigController::instance->banner_type;
  nativeAdmobManager->InitNativeData();
  dataAdsMediationConfig = ChooseRecord(data);
  // Set even when no record was found, so a later call does not try again.
  isInit = true;
  if (dataAdsMediationConfig) {
    admobBanner->Init(dataAdsMediationConfig->IdBNAdmob);
    strategy = Strategy::Start(*this, *dataAdsMediationConfig);
  }
}

std::optional<DataAdsMediationConfig> AdsControl::ChooseRecord(const std::string& data) const {
  if (ReadsAsNothing(data)) {
    return ReadMediationConfig(Prefs::GetString(nameDefaultData, defaultData));
  }
  std::optional<DataAdsMediationConfig> record = ReadMediationConfig(data);
  if (record) {
    // Saving after a successful parse keeps a broken text from replacing the last good one. For
    // such a text the result is none, with no fallback to the saved record.
    Prefs::SetString(nameDefaultData, data);
  }
  return record;
}

void AdsControl::Update() {
  if (!std::exchange(isGetReward, false)) {
    return;
  }
  // Emptied before it runs, so an action that asks for another reward can store a new one. If the
  // scene's marker is gone, the action is dropped.
  const Action action = std::exchange(rwAction, {});
  if (action && rwScene) {
    action();
  }
}

void AdsControl::ShowFAAds(Action a) {
  faAction = std::move(a);
  if (!dataAdsMediationConfig) {
    CallActionFA();
  }
  Show(AdFormat::kInterstitial);
}

void AdsControl::ShowReward(Action _a) {
  rwAction = std::move(_a);
  if (!rwScene) {
    rwScene = GameObject::Create("RewardScene");
  }
  Show(AdFormat::kRewarded);
}

void AdsControl::Show(AdFormat format) {
  if (!strategy) {
    return;
  }
  SetActiveBlockShowFAAds(true);
  strategy->Show(format);
  // With no ad up, no dismissal would ever take the overlay off.
  SetActiveBlockShowFAAds(isShowingAds);
}

void AdsControl::OnAdEnded(AdFormat format) {
  // Cleared before the action runs, because the action may itself ask for another ad.
  isShowingAds = false;
  SetActiveBlockShowFAAds(false);
  if (format == AdFormat::kInterstitial) {
    CallActionFA();
  }
}

void AdsControl::ShowOpenAds() {
  if (strategy) {
    strategy->ShowOpenAd();
  }
}

void AdsControl::ShowBanner() {
  if (strategy) {
    strategy->SetBannerShown(true);
  }
}

void AdsControl::HiddenBanner() {
  if (strategy) {
    strategy->SetBannerShown(false);
  }
}

Routine AdsControl::ShowBannerFirstGame() {
  constexpr int kSplashSceneIndex = 0;
  while (!isCanShowBanner) {
    co_await NextFrame();
  }
  if (Scenes::ActiveIndex() == kSplashSceneIndex) {
    co_await NextFrame();
  }
  ShowBanner();
}

void AdsControl::SetActiveBlockShowFAAds(bool value) {
  if (objBlockShowAds && objBlockShowAds->ActiveSelf() != value) {
    objBlockShowAds->SetActive(value);
  }
}

void AdsControl::CallActionFA() {
  if (const Action action = std::exchange(faAction, {})) {
    action();
  }
}

void AdsControl::ManagerExistingPrivacySettings() {
  MaxNetwork& max = *SystemOf<Services>().max;
  if (max.ConsentFlowApplies()) {
    max.ShowConsentForExistingUser([] {});
  }
}

}  // namespace ads
