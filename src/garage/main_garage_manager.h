// The controller of the garage scene. Each of its concerns is a member, in a file of its own.
#pragma once

#include "garage/menus/drive_off.h"
#include "garage/menus/garage_camera.h"
#include "garage/menus/map_selector.h"
#include "garage/menus/menus.h"
#include "garage/menus/messages.h"
#include "garage/menus/permission.h"
#include "garage/menus/settings.h"
#include "garage/showroom/gauges.h"
#include "garage/showroom/line_up.h"
#include "garage/showroom/purchase.h"
#include "garage/showroom/showroom.h"
#include "garage/workshop/body_parts.h"
#include "garage/workshop/paint.h"
#include "garage/workshop/selector.h"
#include "garage/workshop/styling.h"
#include "garage/workshop/upgrades.h"
#include "garage/workshop/wheels.h"

namespace garage {

class RewardedAdSuccesCtrl;
class TutCtrl;

class MainGarageManager : public Component {
 public:
  static constexpr char kSceneName[] = "MainGarage";
  static inline PerRun<bool> hourSet{false};

  Menus menus{*this};
  GarageCamera camera{*this};
  LineUp lineUp{*this};
  Showroom showroom{*this};
  Gauges gauges{*this};
  Purchase purchase{*this};
  DriveOff driveOff{*this};
  Settings settings{*this};
  Messages messages{*this};
  MapSelector maps{*this};
  Permission permission{*this};
  Upgrades upgrades{*this};
  Customization customization{*this};
  Paint paint{*this};
  Styling styling{*this};
  Wheels wheels{*this};
  Selector selector{*this};
  BodyParts bodyParts{*this};

  int currentGameStatus = 0;
  std::string currentCarID;     ///< Of the shown car.
  Ref<StockCarProperties> scp;  ///< The shown car's.

  Ref<GameObject> upBarParent;
  Ref<Text> cashLabel;
  Ref<Text> diamondLabel;
  Ref<GameObject> fadeStart;
  Ref<GameObject> bankAdvisorParent;
  Ref<RewardedAdSuccesCtrl> rewardAdSuccesParent;
  Ref<TutCtrl> tutCtrl;
  Ref<Light> directionalLight;

  Ref<AudioSource> effectAudioSource;
  Ref<AudioSource> clickAudioSource;
  Ref<AudioSource> backgroundMusicSource;
  AudioClipPtr intro;  ///< Optional.
  AudioClipPtr loop;

  /// Shows the wallet, and saves it.
  void UpdateMainLabels();
  void ShowRewardedVideo();
  void HandleShowResult();
  void CloseRewardedAdSucces();
  /// Fills the saved wallet; the one in memory follows when it is next loaded.
  void Cheat();
  void SetAudioVolume() {}
  void CloseMarket();

  void Awake() override;
  void Start() override;
  void Update() override { TheManager.noAdTime += Time::Delta(); }
  void OnApplicationQuit() override { TheManager.SaveMoney(); }

 private:
  void SeedFirstRun();
  void GreetVisitor();
  /// Opens what the world asked for.
  void OpenRequest();
  Routine PlayLoop();
};

}  // namespace garage
