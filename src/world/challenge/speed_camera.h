// Speed cameras, which pay at once when the car passes fast enough, and the league check after one.
#pragma once

#include "world/prelude.h"

namespace world {

class SpeedCameras : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<GameObject> speedCapturedParent;  ///< Carries a `FadeTweener`.
  Ref<Text> speedCamCapturedCashLabel;
  Ref<Text> speedCapturedSpeedLabel;
  Ref<GameObject> tooSlowParent;  ///< Carries a `CanvasGroup`; so does the pivot.
  Ref<Text> tooSlowRequiredSpeedLabel;
  Ref<Text> tooSlowCapturedSpeedLabel;
  Ref<RectTransform> tooSlowCapturedPivot;
  Ref<GameObject> flash;  ///< Carries a `FadeTweener`.
  AudioClipPtr speedCapturedClip;

  float requiredSpeed = 0;  ///< km/h.
  float currentSpeed = 0;
  Quat speedCameraRot;
  int currentReward = 0;
  int eventLevel = 0;        ///< The league index.
  int eventLevelNoZero = 1;  ///< The same, held to 1..10.

  /// The camera of the challenge's `eventProperties` has been passed.
  void SpeedCamera();
  void ContinueCapturedSpeed();
  /// Pays the prize again, for a rewarded ad.
  void ClaimAdsCapturedSpeed();
  void DisableCapturedSpeed();
  void DisableFlash() { Hide(flash); }
  void DisableTooSlow() { Hide(tooSlowParent); }

  void CheckForNextLeague();
  void NextLeague();
  void NextLeagueInstantiate() {}
  void ClampEventLevel();

 private:
  void Capture();
  void ShowTooSlow();
  void Flash();
};

}  // namespace world
