/*
 * Assembles the ad system on one object: the facade, the network managers, the core that refers to
 * them and a canvas with two hidden screens. The managers for all the mediation types are attached
 * here, and `Strategy::Start` later initialises those that the configuration calls for. The
 * references must be filled in before the core or the facade uses them. The canvas is created
 * under the same object, so the screens stay with the services.
 */
#include "content/ads/ad_services.h"

#include "ads/admob_manager.h"
#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "ads/analytics/firebase_ctrl.h"
#include "ads/config/remote_config_controller.h"
#include "ads/mediation/admob_banner.h"
#include "ads/mediation/admob_vs_max_mediation_manager.h"
#include "ads/mediation/admob_waterfall.h"
#include "ads/mediation/max_mediation.h"
#include "ads/native/native_admob_manager.h"
#include "content/ui/kit.h"

namespace content {
namespace {

// Has to stay above the order of the other canvases, because these screens must cover whatever is
// open and block it.
constexpr int kAboveEveryScreen = 1000;

void BuildNoAdsPopUp(Canvas& canvas, ads::AdsManager& facade) {
  Image& root = ui::Blocker(canvas, "noAds", ui::kNight.WithAlpha(0.45f));
  Image& panel = ui::Panel(root, "popUpNoAdsRec", ui::Around(ui::kCenter, {}, {860, 220}));
  ui::Emblem(panel, "Emblem", "video-off", ui::At(ui::kMidLeft, {70, 0}, {140, 140}),
             ui::Style::kAd);
  ui::Label(panel, "noAdsTitle", "NO AD AVAILABLE", ui::At(ui::kMidLeft, {250, 30}, {540, 72}),
            ui::kHeading.Left());
  ui::Label(panel, "noAdsText", "Please try again later.",
            ui::At(ui::kMidLeft, {250, -36}, {540, 52}), ui::kBody.Left().Colored(ui::kMuted));
  // The facade gets the panel's rectangle apart from the whole pop-up, so it can move the panel
  // while the blocker stays in place. The alpha belongs to the root and so fades both together.
  facade.noAds = root.gameObject();
  facade.popUpNoAdsRec = panel.rect();
  facade.popUpNoAdsAlpha = ui::Alpha(root);
  root.SetActive(false);
}

GameObject& BuildOpeningOverlay(Canvas& canvas) {
  Image& root = ui::Blocker(canvas, "objBlockShowAds");
  ui::Label(root, "openingAd", "OPENING AD...", ui::Around(ui::kCenter, {}, {700, 80}),
            ui::kHeading);
  // Hidden only once its label is in place; the core shows it through the object returned here.
  root.SetActive(false);
  return root.gameObject();
}

}  // namespace

void BuildAdServices(bool endsSplash) {
  GameObject& root = GameObject::Create("Ads");
  auto& facade = root.Add<ads::AdsManager>();
  facade.endsSplash = endsSplash;
  root.Add<ads::AdmobManager>();
  root.Add<ads::RemoteConfigController>();
  root.Add<ads::FirebaseCtrl>();

  auto& core = root.Add<ads::AdsControl>();
  // `Add` returns the new component, and the core keeps a reference to it. A manager added without
  // this assignment would be out of reach for the strategies.
  core.maxMediation = root.Add<ads::MaxMediation>();
  core.admobManualManager = root.Add<ads::AdmobManualManager>();
  core.admobAutoFloorManager = root.Add<ads::AdmobAutoFloorManager>();
  core.admobVsMaxMediationManager = root.Add<ads::AdmobVsMaxMediationManager>();
  core.nativeAdmobManager = root.Add<ads::NativeAdmobManager>();
  core.admobBanner = root.Add<ads::AdmobBanner>();

  Canvas& canvas = Canvas::Create("AdScreens", kAboveEveryScreen, Canvas::kHeight, root);
  BuildNoAdsPopUp(canvas, facade);
  core.objBlockShowAds = BuildOpeningOverlay(canvas);
}

}  // namespace content
