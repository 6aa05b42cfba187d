/*
 * Plays the AdMob network with made-up ads. Initialize, Load and LoadNative answer through
 * AdStage::After, so their callbacks arrive in a later BeginFrame, while a banner answers inside
 * its own Load. A loaded full-screen ad draws itself with AdStage::ShowCard, which later makes the
 * reward and closed calls; the other events are raised here. An empty unit is how a caller gets a
 * failed load.
 */
#include <utility>

#include "platform/services/local/ad_stage.h"
#include "platform/services/local/placeholder_networks.h"

namespace platform {
namespace {

constexpr const char* kNetwork = "AdMob";
constexpr const char* kEmptyUnitError = "The ad unit id is empty.";
constexpr float kStartSeconds = 0.05f;
constexpr float kLoadSeconds = 0.3f;

// Millionths of a dollar.
constexpr std::int64_t kInterstitialMicros = 5000;
constexpr std::int64_t kRewardedMicros = 10000;
constexpr std::int64_t kBannerMicros = 250;

// Good for one showing: fresh_ starts true and is cleared by Show or Destroy, after which CanShow
// is false. Destroy does not take down a card that is already up.
class PlaceholderAd : public AdmobAd {
 public:
  PlaceholderAd(AdFormat format, std::string unit) : format_(format), unit_(std::move(unit)) {}

  void Subscribe(Events events) override { events_ = std::move(events); }
  std::string ResponseInfo() const override { return "a placeholder for " + unit_; }
  bool CanShow() const override { return fresh_; }
  void Destroy() override { fresh_ = false; }

  void Show(std::function<void()> rewarded) override {
    // The ad is spent before the stage is asked, so one refused because another card is up must be
    // loaded again. A spent ad never reaches the stage.
    if (!std::exchange(fresh_, false) ||
        !SystemOf<AdStage>().ShowCard({kNetwork, format_, std::move(rewarded), events_.closed})) {
      events_.failedToOpen("The ad is spent, or another is showing.");
      return;
    }
    // The reward needs seconds on screen and closing needs the player, so these three events come
    // before either.
    events_.opened();
    events_.impressionRecorded();
    // App-open ads are paid at the interstitial price. 10000 millionths is one cent.
    events_.paid(format_ == AdFormat::kRewarded ? kRewardedMicros : kInterstitialMicros);
  }

 private:
  AdFormat format_;
  std::string unit_;
  Events events_;
  bool fresh_ = true;
};

/// It is filled as soon as it is asked to be.
class PlaceholderBanner : public AdmobBannerView {
 public:
  PlaceholderBanner(std::string unit, Events events)
      : unit_(std::move(unit)), events_(std::move(events)) {}

  void Load(const Extras& /*extras*/) override {
    filled_ = !unit_.empty();
    filled_ ? events_.loaded() : events_.loadFailed(kEmptyUnitError);
  }

  void SetShown(bool shown) override {
    // An unfilled banner is treated as hidden, which also removes whatever banner the stage has
    // up.
    SystemOf<AdStage>().SetBannerShown(kNetwork, shown && filled_);
    if (shown && filled_) {
      // Paid at every call that shows the banner, not once per load.
      events_.paid(kBannerMicros);
    }
  }

 private:
  std::string unit_;
  Events events_;
  bool filled_ = false;
};

/// Diagonal stripes, the usual sign for "something goes here".
TexturePtr Stripes(int width, int height) {
  constexpr int kStripePixels = 12;
  auto picture = std::make_shared<Texture>(width, height);
  picture->repeat = false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels with the same x + y share a colour, which gives the diagonal. The blend factor is
      // 0.5 at x + y = 0, 2.5 at 6, 0.5 at 12 and -1.5 at 18, so it crosses the range from 0 to 1
      // within about two pixels at each stripe's edge.
      const float wave = std::sin(static_cast<float>(x + y) * kPi / kStripePixels);
      picture->At(x, y) = Lerp(Color::Hex(0x3f6fe0), Color::Hex(0x6d93f0), wave * 2 + 0.5f);
    }
  }
  return picture;
}

/// It leads nowhere and holds nothing, so it has no use for its views.
struct PlaceholderNative : NativeAd {
  PlaceholderNative() {
    headline = "Placeholder ad";
    body = "A native ad would show here.";
    callToAction = "NO LINK";
    adChoicesLogo = Stripes(24, 24);
    images = {Stripes(240, 126)};
  }

  void Register(View /*view*/, Ref<GameObject> /*object*/) override {}
  void Destroy() override { images.clear(); }
};

class PlaceholderAdmob : public AdmobNetwork {
 public:
  void Initialize(std::function<void()> done) override {
    SystemOf<AdStage>().After(kStartSeconds, std::move(done));
  }

  void Load(AdFormat format, const std::string& unit,
            std::function<void(AdmobAdPtr, std::string)> done) override {
    // Captured by value, because the caller's `unit` may be gone when the delay ends.
    SystemOf<AdStage>().After(kLoadSeconds, [=] {
      unit.empty() ? done(nullptr, kEmptyUnitError)
                   : done(std::make_shared<PlaceholderAd>(format, unit), "");
    });
  }

  std::unique_ptr<AdmobBannerView> CreateBannerView(const std::string& unit,
                                                    AdmobBannerView::Events events) override {
    return std::make_unique<PlaceholderBanner>(unit, std::move(events));
  }

  void LoadNative(const std::string& unit, std::function<void(NativeAdPtr)> done) override {
    SystemOf<AdStage>().After(kLoadSeconds, [=] {
      done(unit.empty() ? nullptr : std::make_shared<PlaceholderNative>());
    });
  }
};

}  // namespace

std::shared_ptr<AdmobNetwork> MakePlaceholderAdmob() {
  return std::make_shared<PlaceholderAdmob>();
}

}  // namespace platform
