/*
 * Holds at most one AdMob ad per format against the MAX ad and shows the one valued higher. A MAX
 * load triggers `LoadAdmob`, which picks a unit by floor through `ChooseUnit`; an ended AdMob ad
 * runs `Reload`, which aims above the last floor. Floors and `valueAdd` are per
 * `StructID::kImpressions` impressions, while MAX revenue is for one, so prices are multiplied
 * before comparing.
 */
#include "ads/mediation/admob_vs_max_mediation_manager.h"

#include "ads/ads_control.h"
#include "ads/mediation/admob_banner.h"

namespace ads {
namespace {

// Real time, which lets the network finish with the closed ad.
constexpr float kBeforeDestroySeconds = 0.3f;
constexpr float kBeforeReloadSeconds = 0.1f;

}  // namespace

void AdmobVsMaxMediationManager::Init(const MaxIds& maxIds, std::vector<StructID> _structIDsFA,
                                      std::vector<StructID> _structIDsRW, float _valueadd,
                                      StructID _benchmarkFA, StructID _benchmarkRW) {
  StartMax(maxIds);
  valueAdd = _valueadd;
  SetUp(fa, std::move(_structIDsFA), std::move(_benchmarkFA));
  SetUp(rw, std::move(_structIDsRW), std::move(_benchmarkRW));
  admob.Request(*this, {});
}

void AdmobVsMaxMediationManager::SetUp(Lane& lane, std::vector<StructID> floors,
                                       StructID benchmark) {
  std::stable_sort(floors.begin(), floors.end());
  lane.floors = std::move(floors);
  lane.benchmark = std::move(benchmark);
  lane.slot.onEnded = [this, &lane] { StartRoutine(Reload(&lane)); };
}

void AdmobVsMaxMediationManager::OnMaxLoaded(AdFormat format, double revenue) {
  LoadAdmob(format == AdFormat::kRewarded ? rw : fa, revenue, /*withBenchmark=*/false);
}

// Returns empty while AdMob has not started, the lane is loading or it holds a showable ad. If
// `price` times `kImpressions` is 10 and `valueAdd` is 1, the target is 11: without a suitable
// benchmark, floors 5, 12 and 20 give 12, and floors 5 and 8 give 8. The choice is recorded in
// `valueAdmob`, even when a caller only wanted the id.
std::string AdmobVsMaxMediationManager::ChooseUnit(Lane& lane, double price, bool withBenchmark) {
  if (!IsIdle(lane) || lane.slot.CanShow()) {
    return "";
  }
  const double target = price * StructID::kImpressions + valueAdd;
  const auto meetsTarget = [target](const StructID& unit) { return unit.Value >= target; };
  const StructID* unit = &lane.benchmark;
  if (!withBenchmark || !unit->isAvalible() || !meetsTarget(*unit)) {
    if (lane.floors.empty()) {
      return "";
    }
    // The highest floor serves when none meets the target.
    unit = &*std::find_if(lane.floors.begin(), lane.floors.end() - 1, meetsTarget);
  }
  lane.valueAdmob = unit->Value;
  return unit->Id;
}

void AdmobVsMaxMediationManager::LoadAdmob(Lane& lane, double price, bool withBenchmark) {
  if (const std::string unit = ChooseUnit(lane, price, withBenchmark); !unit.empty()) {
    lane.slot.Load(unit);
  }
}

Routine AdmobVsMaxMediationManager::Reload(Lane* lane) {
  if (!IsIdle(*lane)) {
    co_return;
  }
  // Raised during the waits so that a MAX load cannot start an AdMob load, then lowered because
  // `ChooseUnit` refuses a busy lane.
  lane->slot.isLoading = true;
  co_await WaitRealSeconds(kBeforeDestroySeconds);
  lane->slot.Destroy();
  co_await WaitRealSeconds(kBeforeReloadSeconds);
  lane->slot.isLoading = false;
  // With a last floor of 12 and a `valueAdd` of 1, the next target is 13.
  LoadAdmob(*lane, lane->valueAdmob / StructID::kImpressions, /*withBenchmark=*/true);
}

void AdmobVsMaxMediationManager::ShowForceAds() {
  if (!AdsControl::Instance->isShowingAds) {
    ShowBetter(fa);
  }
}

void AdmobVsMaxMediationManager::ShowBetter(Lane& lane) {
  // A tie goes to AdMob, whose worth is taken to be its floor.
  const bool maxPaysMore =
      MaxIsReady(lane.format) && MaxRevenue(lane.format) * StructID::kImpressions > lane.valueAdmob;
  if (lane.slot.CanShow() && !maxPaysMore) {
    lane.slot.Show();
  } else {
    ShowMax(lane.format);
  }
}

void AdmobVsMaxMediationManager::SetBanner(bool shown) {
  if (isShowingBanner == shown) {
    return;
  }
  isShowingBanner = shown;
  const AdsControl& core = *AdsControl::Instance;
  if (core.banner_type == AdsControl::kMaxBanner) {
    SetMaxBannerShown(shown);
  } else {
    shown ? core.admobBanner->ShowAdmobBanner() : core.admobBanner->HiddenAdmobBanner();
  }
}

}  // namespace ads
