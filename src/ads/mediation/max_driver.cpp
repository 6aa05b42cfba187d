/*
 * Drives MAX for the app-open, interstitial and rewarded formats and the banner. `StartMax`
 * initializes the network once; `OnInitialized` then subscribes and loads each full-screen format.
 * From there the events keep the cycle going: a failed load is retried after a delay, and an ad
 * that was dismissed or could not be displayed is replaced at once. Interstitial and rewarded
 * prices are kept in `lanes` and passed on through `OnMaxLoaded`. The flags for a running ad and
 * an earned reward live on `AdsControl`, shared with AdMob.
 */
#include "ads/mediation/max_driver.h"

#include <utility>

#include "ads/ads_control.h"
#include "ads/analytics/firebase_event.h"
#include "platform/services/services.h"

namespace ads {
namespace {

MaxNetwork& Network() {
  return *SystemOf<Services>().max;
}

/// Only interstitial and rewarded ads are logged.
void LogOutcome(AdFormat format, const std::string& what) {
  if (format != AdFormat::kAppOpen) {
    Log::Info((format == AdFormat::kRewarded ? "Rewarded ad " : "Interstitial ") + what);
  }
}

void LogRewarded(AdFormat format, const char* what) {
  if (format == AdFormat::kRewarded) {
    LogOutcome(format, what);
  }
}

/// Events that report revenue and ignore everything else.
MaxAdEvents RevenueEvents(Ref<Object> owner) {
  // Its generic parameters let one lambda fit events of different signatures. The list returned
  // below is positional, so its order must match `MaxAdEvents`, with revenue last.
  const auto ignore = [](auto...) {};
  const auto report = [](const MaxAdInfo& info) {
    FirebaseEvent::LogEventAdsImpresstion("applovin_max_sdk", info.adUnitIdentifier, info.placement,
                                          info.adFormat, info.revenue, info.networkName);
  };
  return {ignore, ignore, ignore, ignore, ignore, ignore, ignore, OnMainThread(owner, report)};
}

}  // namespace

void MaxDriver::StartMax(const MaxIds& newIds) {
  // Stored before initializing because `OnInitialized` reads the ids; a repeated call still
  // replaces them.
  ids = newIds;
  if (!std::exchange(initMax, true)) {
    Network().Initialize(ids.maxSDK, OnMainThread(this, [this] { OnInitialized(); }));
  }
}

void MaxDriver::OnInitialized() {
  for (const AdFormat format : {AdFormat::kAppOpen, AdFormat::kInterstitial, AdFormat::kRewarded}) {
    // Subscribing first ensures that the result of the load finds its handlers.
    Subscribe(format);
    Load(format);
  }
  if (AdsControl::Instance->banner_type == AdsControl::kMaxBanner) {
    CreateBanner();
  }
  AdsControl::Instance->ManagerExistingPrivacySettings();
}

void MaxDriver::Subscribe(AdFormat format) {
  // Starting from this set keeps the revenue report and leaves a callable in the events not
  // replaced below.
  MaxAdEvents events = RevenueEvents(this);
  events.loaded =
      OnMainThread(this, [this, format](const MaxAdInfo& info) { OnLoaded(format, info.revenue); });
  events.loadFailed =
      OnMainThread(this, [this, format](const std::string& code) { OnLoadFailed(format, code); });
  events.displayed = [format] { LogRewarded(format, "displayed"); };
  events.clicked = [format] { LogRewarded(format, "clicked"); };
  events.displayFailed = OnMainThread(this, [this, format](const std::string& code) {
    LogOutcome(format, "failed to display with error code: " + code);
    OnEnded(format);
  });
  events.hidden = OnMainThread(this, [this, format] {
    LogOutcome(format, "dismissed");
    OnEnded(format);
  });
  if (format == AdFormat::kRewarded) {
    events.rewardReceived = OnMainThread(this, [] { AdsControl::Instance->isGetReward = true; });
  }
  Network().Subscribe(format, std::move(events));
}

void MaxDriver::CreateBanner() {
  Network().Subscribe(AdFormat::kBanner, RevenueEvents(this));
  Network().CreateBanner(ids.idBNMax);
  Network().SetBannerExtraParameter(ids.idBNMax, "adaptive_baner", "true");
  SetMaxBannerShown(false);
  // A stale true would make a manager that compares against this flag skip the next request to
  // show the banner.
  isShowingBanner = false;
  AdsControl::Instance->isCanShowBanner = true;
}

// Anything but app-open and rewarded gets the interstitial unit, so the banner id is taken from
// `ids` directly.
const std::string& MaxDriver::UnitOf(AdFormat format) const {
  if (format == AdFormat::kAppOpen) {
    return ids.idOpenAds;
  }
  return format == AdFormat::kRewarded ? ids.idRWMax : ids.idFAMax;
}

void MaxDriver::Load(AdFormat format) {
  Network().Load(format, UnitOf(format));
}

void MaxDriver::OnLoaded(AdFormat format, double revenue) {
  // The app-open ad has no price to compare, and its count of failures is never reset.
  if (format == AdFormat::kAppOpen) {
    return;
  }
  LogRewarded(format, "loaded");
  // Replaces the whole entry, so a success also resets the failure count.
  lanes[static_cast<int>(format)] = {.retryAttempt = 0, .revenue = revenue};
  OnMaxLoaded(format, revenue);
}

void MaxDriver::OnLoadFailed(AdFormat format, const std::string& code) {
  LogOutcome(format, "failed to load with error code: " + code);
  // The count is kept per format; a third counted failure waits 8 seconds.
  CallAfter(NextRetryDelay(lanes[static_cast<int>(format)].retryAttempt),
            [this, format] { Load(format); });
}

void MaxDriver::OnEnded(AdFormat format) {
  Load(format);
  AdsControl::Instance->OnAdEnded(format);
}

bool MaxDriver::MaxIsReady(AdFormat format) const {
  // `initMax` is true once initialization is requested, not once it has finished; before that the
  // network is not asked.
  return initMax && Network().IsReady(format, UnitOf(format));
}

void MaxDriver::ShowMax(AdFormat format) {
  if (MaxIsReady(format)) {
    // Raised before the show call, so a callback from it already sees an ad as up.
    AdsControl::Instance->isShowingAds = true;
    Network().Show(format, UnitOf(format));
  }
}

void MaxDriver::ShowMaxUnlessBusy(AdFormat format) {
  if (!AdsControl::Instance->isShowingAds) {
    ShowMax(format);
  }
}

void MaxDriver::ShowRewardedAd() {
  if (MaxIsReady(AdFormat::kRewarded)) {
    Network().Show(AdFormat::kRewarded, ids.idRWMax);
  }
}

void MaxDriver::SetMaxBannerShown(bool shown) {
  Network().SetBannerShown(ids.idBNMax, shown);
}

}  // namespace ads
