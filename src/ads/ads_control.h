// The mediation core: starts one of three strategies over the two ad networks, sends each show to
// the network that the strategy picks, and hands the reward back to the game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/callbacks.h"
#include "ads/config/records.h"
#include "ads/keys.h"
#include "ads/mediation/strategy.h"

namespace ads {

class AdmobAutoFloorManager;
class AdmobBanner;
class AdmobManualManager;
class AdmobVsMaxMediationManager;
class MaxMediation;
class NativeAdmobManager;

/// Lives, with its managers, on the facade's persistent object.
class AdsControl : public Component {
 public:
  // The values of `banner_type`; any other means no banner.
  static constexpr int kMaxBanner = 0;
  static constexpr int kAdmobBanner = 1;

  static inline Ref<AdsControl> Instance;

  std::string defaultData;  ///< The mediation record when none was delivered or saved.
  std::string nameDefaultData = keys::kLastGoodMediation;
  Ref<MaxMediation> maxMediation;
  Ref<AdmobManualManager> admobManualManager;
  Ref<AdmobAutoFloorManager> admobAutoFloorManager;
  Ref<AdmobVsMaxMediationManager> admobVsMaxMediationManager;
  Ref<NativeAdmobManager> nativeAdmobManager;
  Ref<AdmobBanner> admobBanner;
  Ref<GameObject> objBlockShowAds;  ///< Covers the game while an ad opens.

  std::optional<DataAdsMediationConfig> dataAdsMediationConfig;  ///< None leaves all ads off.
  bool isInit = false;
  bool isShowingAds = false;     ///< A full-screen ad is up.
  bool isGetReward = false;      ///< A reward was granted and its action has not yet run.
  bool isCanShowBanner = false;  ///< The banner's network has started.
  int banner_collab = 0;         ///< 0 asks AdMob for a collapsible banner.
  int banner_type = kMaxBanner;

  void Awake() override { Instance = this; }
  void Update() override;

  /// Starts the ad services from the mediation JSON; only the first call counts.
  void Init(const std::string& data);

  bool CheckFA() const { return strategy && strategy->IsReady(AdFormat::kInterstitial); }
  bool CheckRW() const { return strategy && strategy->IsReady(AdFormat::kRewarded); }
  /// `a` runs when the interstitial ends, or at once when the services have not started.
  void ShowFAAds(Action a = {});
  void ShowReward(Action _a);
  void ShowOpenAds();
  void ShowBanner();
  void HiddenBanner();
  Routine ShowBannerFirstGame();

  void SetActiveBlockShowFAAds(bool value);
  void CallActionFA();
  /// For the managers: a full-screen ad was dismissed or failed to display.
  void OnAdEnded(AdFormat format);
  void ManagerExistingPrivacySettings();

 private:
  std::optional<DataAdsMediationConfig> ChooseRecord(const std::string& data) const;
  void Show(AdFormat format);

  std::unique_ptr<Strategy> strategy;
  Action rwAction;
  Action faAction;
  Ref<GameObject> rwScene;  ///< A marker that goes with the scene in which `rwAction` was given.
};

}  // namespace ads
