/*
 * Turns a mediation record into the object that decides which network serves a request. `Start`
 * switches on `TypeMediation`, initialises the managers which that value needs and wraps them in a
 * strategy; later calls for readiness, showing and the banner reach those managers through the
 * virtual methods. One strategy leaves the choice between networks to a single manager, while the
 * other weighs MAX against an AdMob waterfall at the moment of showing. The managers are shared
 * with the core, which must have them set before `Start` is called.
 */
#include "ads/mediation/strategy.h"

#include "ads/ads_control.h"
#include "ads/mediation/admob_banner.h"
#include "ads/mediation/admob_vs_max_mediation_manager.h"
#include "ads/mediation/admob_waterfall.h"
#include "ads/mediation/max_mediation.h"

namespace ads {
namespace {

// These values arrive in the configuration, so renumbering them changes what an existing record
// selects.
constexpr int kPriceMediation = 0;
constexpr int kManualWaterfall = 1;
constexpr int kAutoFloorWaterfall = 2;

// The callers handle every other format as an interstitial, so an app-open ad has to go through
// `ShowOpenAd` instead.
bool IsRewarded(AdFormat format) {
  return format == AdFormat::kRewarded;
}

/// One manager runs both networks, and matches an AdMob floor to each MAX price.
class ByPrice : public Strategy {
 public:
  explicit ByPrice(Ref<AdmobVsMaxMediationManager> manager) : manager_(manager) {}

  bool IsReady(AdFormat format) const override {
    return IsRewarded(format) ? manager_->CheckRewardReady() : manager_->GetFA();
  }
  void Show(AdFormat format) override {
    IsRewarded(format) ? manager_->ShowRewarded() : manager_->ShowForceAds();
  }
  void ShowOpenAd() override { manager_->ShowOpenAdIfReady(); }
  void SetBannerShown(bool shown) override {
    shown ? manager_->ShowBanner() : manager_->HiddenBanner();
  }

 private:
  Ref<AdmobVsMaxMediationManager> manager_;
};

/// MAX beside an AdMob waterfall.
class WithWaterfall : public Strategy {
 public:
  enum class Winner { kHigherValue, kAdmobWhenReady };

  WithWaterfall(Ref<MaxMediation> max, Ref<AdmobWaterfall> admob, Winner winner)
      : max_(max), admob_(admob), winner_(winner) {}

  bool IsReady(AdFormat format) const override {
    return admob_->IsReady(format) || MaxValue(format) != kNotReady;
  }

  void Show(AdFormat format) override {
    // With `kHigherValue` the comparison is strict: AdMob at 0.02 beats MAX at 0.015, but a tie
    // goes to MAX. With `kAdmobWhenReady` the MAX price is not looked at, and MAX gets its turn
    // when AdMob has nothing ready.
    const bool admobWins = winner_ == Winner::kHigherValue
                               ? admob_->ValueOf(format) > MaxValue(format)
                               : admob_->IsReady(format);
    if (admobWins) {
      IsRewarded(format) ? admob_->ShowAdRW() : admob_->ShowFAAd();
    } else {
      IsRewarded(format) ? max_->ShowRewarded() : max_->ShowForceAds();
    }
  }

  void ShowOpenAd() override { max_->ShowOpenAdIfReady(); }

  void SetBannerShown(bool shown) override {
    // The banner type is read again on each call, so the choice of network follows the core's
    // present setting; `Instance` must be set by then.
    const AdsControl& core = *AdsControl::Instance;
    if (core.banner_type == AdsControl::kMaxBanner) {
      shown ? max_->ShowBanner() : max_->HiddenBanner();
    } else {
      shown ? core.admobBanner->ShowAdmobBanner() : core.admobBanner->HiddenAdmobBanner();
    }
  }

 private:
  double MaxValue(AdFormat format) const {
    return IsRewarded(format) ? max_->GetRW() : max_->GetFA();
  }

  Ref<MaxMediation> max_;
  Ref<AdmobWaterfall> admob_;
  Winner winner_;
};

}  // namespace

std::unique_ptr<Strategy> Strategy::Start(AdsControl& core, const DataAdsMediationConfig& config) {
  // The fields are filled by position and are all strings, so a swapped pair would still compile.
  // Keep this in the order of `MaxIds`.
  const MaxIds ids{config.MaxSDKKey, config.IdFA, config.IdRW, config.IdBN, config.IdOpenAds};
  switch (config.TypeMediation) {
    case kPriceMediation:
      core.admobVsMaxMediationManager->Init(ids, config.ListIDAddValueFA, config.ListIDAddValueRW,
                                            config.ValueAdd, config.BenchmarkFA,
                                            config.BenchmarkRW);
      return std::make_unique<ByPrice>(core.admobVsMaxMediationManager);
    case kManualWaterfall:
      core.maxMediation->Init(ids);
      core.admobManualManager->Init(config.ListManualIDFA, config.ListManualIDRW,
                                    config.TimeDelayLoad);
      return std::make_unique<WithWaterfall>(core.maxMediation, core.admobManualManager,
                                             WithWaterfall::Winner::kHigherValue);
    case kAutoFloorWaterfall:
      core.maxMediation->Init(ids);
      core.admobAutoFloorManager->Init(config.DataAdmobAutoFloorFA, config.DataAdmobAutoFloorRW,
                                       config.TimeDelayLoad);
      return std::make_unique<WithWaterfall>(core.maxMediation, core.admobAutoFloorManager,
                                             WithWaterfall::Winner::kAdmobWhenReady);
    default:
      // No manager has been initialised on this path, so the caller has to manage without a
      // strategy.
      return nullptr;
  }
}

}  // namespace ads
