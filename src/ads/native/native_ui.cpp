/*
 * Fills a panel with the texts and pictures of the shared native ad and registers the objects that
 * display them with that ad. `ShowIfReady` asks the manager first, and a refusal there starts a
 * load that a later opening can use. `Init` needs the label and image references to be set
 * beforehand. Closing the panel reports back to the manager, which may then replace the ad.
 */
#include "ads/native/native_ui.h"

#include "ads/ads_control.h"
#include "ads/native/native_admob_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ads {
namespace {

// Canvas units.
constexpr float kLogoSide = 40;
constexpr float kImageWidth = 730;
constexpr float kImageHeight = 400;

/// Width over height, in whole numbers; none for a missing picture or one of no height.
std::optional<int> RatioOf(const TexturePtr& picture) {
  // The zero check also keeps the division below defined. That division drops the fraction: 1200
  // by 628 gives 1, and a picture taller than it is wide gives 0.
  if (!picture || picture->height == 0) {
    return std::nullopt;
  }
  return picture->width / picture->height;
}

}  // namespace

void NativeUI::ShowIfReady() {
  NativeAdmobManager& manager = *AdsControl::Instance->nativeAdmobManager;
  if (manager.CheckNative()) {
    Init(manager.nativeAd);
  }
}

void NativeUI::Init(NativeAdPtr n) {
  nativeAd = std::move(n);
  if (!nativeAd) {
    Deactive();
    return;
  }
  SetActive(true);
  ShowText(*txtTitle, NativeAd::View::kHeadline, nativeAd->headline, "");
  ShowText(*txtDes, NativeAd::View::kBody, nativeAd->body, "");
  ShowText(*txtCallToAction, NativeAd::View::kCallToAction, nativeAd->callToAction, "GET IT!");
  ShowLogo();
  ShowImage();
}

void NativeUI::ShowText(Text& label, NativeAd::View view, const std::string& text,
                        const char* fallback) {
  label.text = text.empty() ? fallback : text;
  // Only text that came from the ad is registered; a fallback such as "GET IT!" is shown without
  // being tied to the ad.
  if (!text.empty()) {
    nativeAd->Register(view, label.gameObject());
  }
}

void NativeUI::ShowLogo() {
  const std::optional<int> ratio = RatioOf(nativeAd->adChoicesLogo);
  adChoice->SetActive(ratio.has_value());
  if (!ratio) {
    return;
  }
  adChoice->sprite = Sprite::Picture(nativeAd->adChoicesLogo);
  adChoice->rect().SetSize(kLogoSide * (*ratio > 0 ? Vec2(1, *ratio) : Vec2(*ratio, 1)));
  nativeAd->Register(NativeAd::View::kAdChoicesLogo, adChoice->gameObject());
}

void NativeUI::ShowImage() {
  // Only the first picture is used. If it is missing or has no height, `img` is left as it was and
  // is not registered.
  const TexturePtr picture = nativeAd->images.empty() ? nullptr : nativeAd->images.front();
  const std::optional<int> ratio = RatioOf(picture);
  if (!ratio) {
    return;
  }
  img->sprite = Sprite::Picture(picture);
  img->rect().SetSize(Vec2(kImageWidth, kImageHeight) *
                      (*ratio > 1 ? Vec2(1, *ratio) : Vec2(*ratio, 1)));
  nativeAd->Register(NativeAd::View::kImage, img->gameObject());
}

// Runs when the panel closes and again from `OnDestroy`, so the manager can be told twice. If the
// first call began a load, the second returns early there.
void NativeUI::Deactive() {
  SetActive(false);
  // At the end of a run the core may have gone first.
  if (AdsControl::Instance) {
    AdsControl::Instance->nativeAdmobManager->CallWhenDestroyNative(checkEndNAtive);
  }
}

}  // namespace ads
