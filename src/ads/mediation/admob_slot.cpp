/*
 * Starts AdMob once and carries a single interstitial or rewarded ad from loading to its end.
 * `Load` drops the held ad and waits for `OnResult`, which stores the new one, subscribes to its
 * events and tells the manager through the optional callbacks. Closing and failing to open both
 * lead to `OnEnded`. Whether an ad is up and whether a reward was earned are flags on the shared
 * `AdsControl`.
 */
#include "ads/mediation/admob_slot.h"

#include <utility>

#include "ads/ads_control.h"
#include "ads/analytics/firebase_event.h"
#include "ads/mediation/admob_banner.h"
#include "platform/services/services.h"

namespace ads {
namespace {

void RunIfSet(const Action& action) {
  if (action) {
    action();
  }
}

}  // namespace

void AdmobStart::Request(Component& owner, Action started) {
  // A second request returns here, so its `started` never runs.
  if (std::exchange(initAdmob, true)) {
    return;
  }
  SystemOf<Services>().admob->Initialize(OnMainThread(owner, [this, started] {
    // Set before `started` runs, because the managers refuse to load until `isInit` is true.
    isInit = true;
    RunIfSet(started);
    AdsControl& core = *AdsControl::Instance;
    if (core.banner_type == AdsControl::kAdmobBanner) {
      core.admobBanner->LoadBannerAdMob();
      core.isCanShowBanner = true;
    }
  }));
}

void AdmobSlot::Load(const std::string& unit) {
  isLoading = true;
  Destroy();
  if (IsRewarded()) {
    Log::Info("Loading the rewarded ad.");
  }
  const auto take = [this](AdmobAdPtr ad, const std::string& error) { OnResult(ad, error); };
  SystemOf<Services>().admob->Load(format_, unit, OnMainThread(owner_, take));
}

void AdmobSlot::OnResult(AdmobAdPtr ad, const std::string& error) {
  // Cleared before the callbacks, since a manager starts the next load only when `isLoading` is
  // false.
  isLoading = false;
  if (!ad || !error.empty()) {
    const std::string kind = IsRewarded() ? "Rewarded" : "interstitial";
    Log::Error(kind + " ad failed to load an ad with error : " + error);
    RunIfSet(onLoadFailed);
    return;
  }
  Log::Info(Title() + "loaded with response : " + ad->ResponseInfo());
  ad_ = std::move(ad);
  Subscribe();
  RunIfSet(onLoaded);
}

void AdmobSlot::Subscribe() {
  // Each line is built now and captured by value, so the log callbacks do not need the slot later.
  const auto logs = [this](const char* what) {
    return [line = Title() + what] { Log::Info(line); };
  };
  const auto closed = [this] {
    Log::Info(Title() + "full screen content closed.");
    OnEnded();
  };
  const auto failed = [this](const std::string& error) {
    Log::Error(Title() + "failed to open full screen content with error : " + error);
    OnEnded();
  };
  ad_->Subscribe({.paid = OnMainThread(owner_, &FirebaseEvent::LogAdmobImpression),
                  .impressionRecorded = logs("recorded an impression."),
                  .clicked = logs("was clicked."),
                  .opened = logs("full screen content opened."),
                  .closed = OnMainThread(owner_, closed),
                  .failedToOpen = OnMainThread(owner_, failed)});
}

void AdmobSlot::OnEnded() {
  RunIfSet(onEnded);
  AdsControl::Instance->OnAdEnded(format_);
}

void AdmobSlot::Show() {
  AdsControl::Instance->isShowingAds = true;
  ad_->Show(OnMainThread(owner_, [] { AdsControl::Instance->isGetReward = true; }));
}

void AdmobSlot::ShowIfReady() {
  if (AdsControl::Instance->isShowingAds) {
    return;
  }
  if (!CanShow()) {
    Log::Error(IsRewarded() ? "RW ad is not ready yet." : "Interstitial ad is not ready yet.");
    return;
  }
  Log::Info(IsRewarded() ? "Showing Rw ad." : "Showing interstitial ad.");
  Show();
}

void AdmobSlot::Destroy() {
  // Emptying `ad_` first makes a repeated call do nothing.
  if (const AdmobAdPtr ad = std::exchange(ad_, nullptr)) {
    ad->Destroy();
  }
}

}  // namespace ads
