/*
 * Decides when an advertisement may be asked for, using placement rules and a cooldown shared by
 * the placements, and passes allowed requests to the mediation core. `StartInit` fills the rules,
 * then a routine waits for the banner's network before showing the banner. Another routine holds
 * the splash for a fixed real time and loads the first scene. When no rewarded ad is ready, a
 * timed pop-up appears instead.
 */
#include "ads/ads_manager.h"

#include <fmt/format.h>

#include "ads/admob_manager.h"
#include "ads/ads_control.h"
#include "ads/analytics/firebase_ctrl.h"
#include "ads/config/remote_config_controller.h"
#include "ads/keys.h"
#include "platform/services/services.h"
#include "platform/ui/ui_tweens.h"

namespace ads {
namespace {

using AdsStatus = FirebaseCtrl::AdsStatus;
using AdsType = FirebaseCtrl::AdsType;

constexpr const char* kScreenClass = "GameActivity";
constexpr int kGarageSceneIndex = 1;
constexpr int kIntroSceneIndex = 4;

// Real time.
constexpr float kSplashSeconds = 6.5f;
constexpr float kAfterOpenAdSeconds = 0.25f;
constexpr float kPopUpSeconds = 1;
constexpr float kPopUpTweenSeconds = 0.3f;

constexpr float kPopUpAwayScale = 3;

}  // namespace

void AdsManager::Awake() {
  if (instance) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  gameObject().KeepAcrossScenes();
}

void AdsManager::Start() {
  admobManager = Get<AdmobManager>();
  if (endsSplash) {
    StartRoutine(WaitToLoadScene());
  }
}

void AdsManager::OnApplicationPause(bool /*paused*/) {
  Log::Info("Pause");
}

Routine AdsManager::WaitToLoadScene() {
  co_await WaitRealSeconds(kSplashSeconds);
  if (RemoteConfigController::instance->isShowOpenAds == 1) {
    AdsControl::Instance->ShowOpenAds();
  }
  co_await WaitRealSeconds(kAfterOpenAdSeconds);
  // Comes at least 6.75 seconds of real time after the start, 6.5 plus 0.25, whether or not an
  // open ad was asked for. The presence of the story key decides the scene, not its value.
  Scenes::Load(Prefs::HasKey(keys::kStory) ? kGarageSceneIndex : kIntroSceneIndex);
}

// The pointer leads into `structAds`, so it must not be kept once `InitDataShow` replaces the
// rules.
const StructInfoAds* AdsManager::RuleOf(PositionAds p) const {
  const auto found = structAds.StructAds.find(NameOf(p));
  return found == structAds.StructAds.end() ? nullptr : &found->second;
}

void AdsManager::ShowInterstial(PositionAds p, const Action& actionDone) {
  Log::Info(fmt::format("inter ads: {}", NameOf(p)));
  if (actionDone) {
    actionDone();
  }
  const StructInfoAds* rule = RuleOf(p);
  const double now = Time::Game();
  // The wait must be strictly exceeded: with a `TimeShow` of 30 and a last request at 100, time
  // 130 is refused and 130.5 passes. As `lastTime` starts at 0, the same rule holds back the first
  // request until game time passes 30.
  if (!rule || !rule->IsShow || now - lastTime <= rule->TimeShow) {
    return;
  }
  AdsControl::Instance->ShowFAAds();
  FirebaseCtrl::Instance->LogEvenAdsStatus(AdsType::force_ads, AdsStatus::success, NameOf(p), true);
  lastTime = now;
}

void AdsManager::ShowRewardVideo(Action actionDone, AdsRwPos adsRwPos) {
  // Read once, before the show can change it, so that the reported status matches the branch
  // taken.
  const bool ready = AdsControl::Instance->CheckRW();
  if (ready) {
    Log::Info("1");
    AdsControl::Instance->ShowReward(std::move(actionDone));
  } else {
    OpenBlockAds();
  }
  FirebaseCtrl::Instance->LogEvenAdsStatus(
      AdsType::rewarded, ready ? AdsStatus::success : AdsStatus::fail, NameOf(adsRwPos),
      ready || AdmobManager::CheckInternet());
}

void AdsManager::OpenBlockAds() {
  Log::Info("openblock");
  noAds->SetActive(true);
  popUpNoAdsAlpha->alpha = 0;
  popUpNoAdsRec->SetLocalScale(kPopUpAwayScale);
  TweenPopUp(1, 1);
  // Counted from the opening, so the closing tween starts at 1 second and the pop-up is switched
  // off at about 1.3.
  CallAfterReal(kPopUpSeconds, [this] { CloseBlockAds(); });
}

void AdsManager::CloseBlockAds() {
  Log::Info("closeblock");
  // The object is switched off on completion, because doing it at once would hide the fade.
  TweenPopUp(0, kPopUpAwayScale).OwnedBy(this).OnComplete([this] { DisableBlockAds(); });
}

void AdsManager::DisableBlockAds() {
  Log::Info("disblock");
  noAds->SetActive(false);
}

Tween AdsManager::TweenPopUp(float alpha, float scale) {
  UiTweens::Fade(*popUpNoAdsAlpha, alpha, kPopUpTweenSeconds).SetEase(Ease::kInOutBack).Real();
  return Tweens::Scale(*popUpNoAdsRec, scale, kPopUpTweenSeconds).SetEase(Ease::kInOutBack).Real();
}

void AdsManager::StartInit(const std::string& data, const std::string& strucAds) {
  AdsControl::Instance->Init(data);
  // The rules must be in place before the banner routine starts, since `ShowBanner` reads them.
  InitDataShow(strucAds);
  LogEventScreen("Splash");
  StartRoutine(WaitToShowBanner());
}

void AdsManager::InitDataShow(const std::string& value) {
  // Unreadable text yields empty rules: no placement is found and the banner stays off.
  structAds = ReadPlacementRules(value).value_or(StructAdsConfig{});
}

Routine AdsManager::WaitToShowBanner() {
  while (!AdsControl::Instance->isCanShowBanner) {
    co_await NextFrame();
  }
  ShowBanner();
}

void AdsManager::ShowBanner() {
  if (structAds.ConfigBanner.IsShow) {
    AdsControl::Instance->ShowBanner();
  }
}

void AdsManager::HideBanner() {
  AdsControl::Instance->HiddenBanner();
}

void AdsManager::LogEventScreen(const std::string& nameScreen) {
  SystemOf<Services>().analytics->LogEvent(
      Analytics::kEventScreenView,
      {{Analytics::kScreenName, nameScreen}, {Analytics::kScreenClass, kScreenClass}});
}

void AdsManager::LogEventFirebase(const std::string& str) {
  AdmobManager::LogEventFirebase(str);
  Log::Info("Push Firebase Event: " + str);
}

void AdsManager::LogEventParameter(const std::string& nameEvent, const std::string& nameParam,
                                   std::int64_t valueEvent) {
  SystemOf<Services>().analytics->LogEvent(nameEvent, {{nameParam, valueEvent}});
}

}  // namespace ads
