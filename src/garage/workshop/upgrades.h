// The upgrade screen: six kinds of performance, each bought a level at a time.
#pragma once

#include <array>

#include "core/keys.h"
#include "garage/prelude.h"
#include "garage/workshop/widgets/anim_upgrade_ctrl.h"

namespace garage {

/// One kind of upgrade: where its level is kept, what it costs, and its card on the screen.
struct Upgrade {
  const char* key;  ///< Follows the car's id.
  int CurrentCarValues::*level;
  int priceUnit;
  int maxLevel = 20;

  Ref<Text> levelLabel;
  Ref<Text> priceLabel;
  Ref<Image> fillCircle;
  Ref<GameObject> maxObject;
  Ref<Control> button;

  int Level() const { return TheManager.*level; }
  int NextPrice() const { return priceUnit * (Level() + 1) * TheManager.currentCarLevel; }
  void Refresh() const;
};

class Upgrades : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Upgrade engine{car_keys::kCurrentEngineLevel, &CurrentCarValues::currentEngineLevel, 400};
  Upgrade turbo{car_keys::kCurrentTurboLevel, &CurrentCarValues::currentTurboLevel, 300};
  Upgrade tires{car_keys::kCurrentTireLevel, &CurrentCarValues::currentTireLevel, 250};
  Upgrade transmission{car_keys::kCurrentTransmissionLevel,
                       &CurrentCarValues::currentTransmissionLevel, 300};
  Upgrade nitro{car_keys::kCurrentNitroLevel, &CurrentCarValues::currentNitroLevel, 500};
  Upgrade suspension{car_keys::kCurrentSuspensionLevel, &CurrentCarValues::currentSuspensionLevel,
                     200};

  Ref<AnimUpgradeCtrl> upgradeParent;
  Ref<GameObject> upgradeEffectParent;  ///< Carries a `FadeTweener`.
  Ref<GameObject> upgradeEffectArrow;   ///< Carries a `MoveTweener`.
  AudioClipPtr upgradeClip;

  void OpenUpgrade();
  /// The back button's step to the showroom.
  void Leave();

  void UpgradeEngine() { Buy(engine); }
  void UpgradeTurbo() { Buy(turbo); }
  void UpgradeTires() { Buy(tires); }
  void UpgradeTransmission() { Buy(transmission); }
  void UpgradeNitro() { Buy(nitro); }
  void UpgradeSuspension() { Buy(suspension); }

  /// Counts a bought level for the day's quests, and celebrates it at `pos`.
  void UpgradePerformanceVisual(const Transform& pos);
  void DisableUpgradeVisual() { Hide(upgradeEffectParent); }

 private:
  void Buy(const Upgrade& upgrade);
};

}  // namespace garage
