// The ad facade: the only way the game asks for an advertisement.
#pragma once

#include <string>

#include "ads/callbacks.h"
#include "ads/config/records.h"
#include "ads/placements.h"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace ads {

class AdmobManager;

/// Lives on the splash scene's persistent object.
class AdsManager : public Component {
 public:
  using PositionAds = ads::PositionAds;
  using AdsRwPos = ads::AdsRwPos;

  static inline Ref<AdsManager> instance;

  bool endsSplash = true;  ///< Opens the first scene after the splash's wait.
  Ref<AdmobManager> admobManager;
  StructAdsConfig structAds;  ///< The placement rules; empty until `StartInit`.

  // The pop-up that says no ad is available.
  Ref<GameObject> noAds;
  Ref<RectTransform> popUpNoAdsRec;
  Ref<CanvasGroup> popUpNoAdsAlpha;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  /// Runs `actionDone` at once, then asks for an interstitial if the placement's rule allows it.
  void ShowInterstial(PositionAds p, const Action& actionDone = {});
  /// Runs `actionDone` in a later frame, and only if the reward is granted in this same scene.
  /// Without a ready ad it shows the pop-up.
  void ShowRewardVideo(Action actionDone, AdsRwPos adsRwPos);
  /// Null when the placement has none.
  const StructInfoAds* RuleOf(PositionAds p) const;

  /// Starts the ad services from the mediation record and the placement rules, both JSON.
  void StartInit(const std::string& data, const std::string& strucAds);
  void InitDataShow(const std::string& value);
  void ShowBanner();
  void HideBanner();

  void LogEventScreen(const std::string& nameScreen);
  void LogEventFirebase(const std::string& str);
  void LogEventParameter(const std::string& nameEvent, const std::string& nameParam,
                         std::int64_t valueEvent);

 private:
  Routine WaitToLoadScene();
  Routine WaitToShowBanner();
  void OpenBlockAds();
  void CloseBlockAds();
  void DisableBlockAds();
  /// Returns the tween of the scale.
  Tween TweenPopUp(float alpha, float scale);

  double lastTime = 0;  ///< Game time of the last interstitial request, at whichever placement.
};

}  // namespace ads
