// The controller of everything the player does while driving. It is created after the world's
// manager, whose car it works on.
#pragma once

#include "platform/physics/collider.h"
#include "world/challenge/boosts.h"
#include "world/challenge/challenge.h"
#include "world/challenge/course.h"
#include "world/challenge/course_progress.h"
#include "world/challenge/offer.h"
#include "world/challenge/results.h"
#include "world/challenge/speed_camera.h"
#include "world/challenge/street_show.h"
#include "world/hud/drive_controls.h"
#include "world/hud/hud.h"
#include "world/hud/message_banner.h"
#include "world/pause/pause.h"
#include "world/pause/settings.h"
#include "world/scene/garage_return.h"
#include "world/scene/recovery.h"
#include "world/scene/regions.h"
#include "world/scoring/scoring.h"
#include "world/scoring/statistics.h"
#include "world/scoring/wrong_way.h"
#include "world/service/repair.h"
#include "world/service/tire_wear.h"
#include "world/triggers/no_gravity.h"
#include "world/triggers/pickups.h"
#include "world/triggers/rewarded_offers.h"
#include "world/view/cameras.h"

namespace rewards {
class GiftCtrl;
class SuggestCarCtrl;
}  // namespace rewards

namespace world {

class BossCtrl;
class GamePlayParentCtrl;
class LoadEventCtrl;
class UIAskLoadMap;
class UILostGarCtrl;
class UITutPos;

class MenuController : public Component {
 public:
  static inline Ref<MenuController> Instance;
  /// The chase camera's range of view before nitro or a booster widens it, in degrees.
  static inline PerRun<float> defMinFOV;
  static inline PerRun<float> defMaxFOV;

  Hud hud{*this};
  DriveControls controls{*this};
  Cameras cameras{*this};
  MessageBanner messageBanner{*this};
  Scoring scoring{*this};
  WrongWay wrongWayWatch{*this};
  Statistics statistics{*this};
  Regions regions{*this};
  Recovery recovery{*this};
  GarageReturn garageReturn{*this};
  Offer offer{*this};
  Challenge challenge{*this};
  Course course{*this};
  CourseProgress progress{*this};
  Boosts boosts{*this};
  StreetShow streetShow{*this};
  Results results{*this};
  SpeedCameras speedCameras{*this};
  Repair repair{*this};
  TireWear tireWear{*this};
  Pickups pickups{*this};
  NoGravity noGravity{*this};
  RewardedOffers rewardedOffers{*this};
  Pause pause{*this};
  Settings settings{*this};

  Ref<GamePlayManager> gpm;  ///< Set by the world's manager.
  Ref<Vantor_CarControllerV3> vantorController;

  // The screens that are components of their own.
  Ref<GamePlayParentCtrl> gamePlayParent;
  Ref<LoadEventCtrl> loadEventCtrl;
  Ref<UILostGarCtrl> uiLostGas;
  Ref<UITutPos> uiTutPos;
  Ref<UIAskLoadMap> uiAskLoadMap;
  Ref<BossCtrl> bossCtrl;
  Ref<rewards::GiftCtrl> giftCtrl;
  Ref<rewards::SuggestCarCtrl> suggestCarCtrl;

  // Full-screen faders. The last three carry a `FadeTweener`.
  Ref<GameObject> faderpanel;  ///< The parent of the others.
  Ref<GameObject> faderstart;
  Ref<GameObject> sceneLoadFade;
  Ref<GameObject> faderEvent;
  Ref<GameObject> flashEventContinue;

  Ref<AudioSource> musicBGSource;
  Ref<AudioSource> effectAudioSource;
  std::array<Ref<AudioSource>, 2> soundFxSource;
  Ref<AudioSource> clickAudioSource;
  AudioClipPtr generalClick;
  AudioClipPtr rimSparkleAudio;
  Ref<GameObject> audioReverbZone;
  PhysicsMaterialPtr dirtRoadMaterial;

  void EnableCarSounds(bool enabledSources);
  void AudioReverbZoneEnter() { Show(audioReverbZone); }
  void AudioReverbZoneExit() { Hide(audioReverbZone); }
  void DisableFaderPanel() { Hide(faderpanel, faderEvent, flashEventContinue); }
  void DestroyFader();
  void DisableEffects();
  /// Shows the gift bar while there are gifts left, and otherwise hides it.
  void ShowGiftBox();
  /// Offers a car that the player can afford, once in a visit.
  void CallSuggestCar();
  void Cheat();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace world
