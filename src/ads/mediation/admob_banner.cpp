/*
 * Keeps at most one banner view, loads it hidden and shows it only on request. A failed load
 * schedules another after a growing delay, and a successful one resets that delay.
 */
#include "ads/mediation/admob_banner.h"

#include "ads/ads_control.h"
#include "ads/analytics/firebase_event.h"
#include "ads/mediation/loading.h"
#include "platform/services/services.h"

namespace ads {

void AdmobBanner::LoadBannerAdMob() {
  if (!_bannerView) {
    CreateBannerView();
  }
  HiddenAdmobBanner();
  AdmobBannerView::Extras extras;
  if (AdsControl::Instance->banner_collab == 0) {
    extras["collapsible"] = "bottom";
  }
  _bannerView->Load(extras);
}

void AdmobBanner::LoadBannerAdMobAgain() {
  // A view destroyed during the wait ends the retries here; otherwise the reload passes no extras.
  if (_bannerView) {
    _bannerView->Load({});
  }
}

void AdmobBanner::CreateBannerView() {
  if (_bannerView) {
    DestroyBannerView();
  }
  const auto retry = [this](const std::string& /*error*/) {
    CallAfter(NextRetryDelay(bannerRetryAttempt), [this] { LoadBannerAdMobAgain(); });
  };
  _bannerView = SystemOf<Services>().admob->CreateBannerView(
      _adUnitId, {.loaded = OnMainThread(this, [this] { bannerRetryAttempt = 0; }),
                  .loadFailed = OnMainThread(this, retry),
                  .paid = OnMainThread(this, &FirebaseEvent::LogAdmobImpression)});
}

void AdmobBanner::DestroyBannerView() {
  Log::Info("Destroying banner view.");
  // Hiding first clears `isShowing`; left true, it would make `ShowAdmobBanner` skip the next
  // view.
  HiddenAdmobBanner();
  _bannerView.reset();
}

void AdmobBanner::ShowAdmobBanner() {
  if (_bannerView && !isShowing) {
    _bannerView->SetShown(true);
    isShowing = true;
  }
}

void AdmobBanner::HiddenAdmobBanner() {
  isShowing = false;
  if (_bannerView) {
    _bannerView->SetShown(false);
  }
}

}  // namespace ads
