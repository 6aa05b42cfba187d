/*
 * Sells performance levels through six `Upgrade` records that share one purchase path. Opening the
 * screen reads the car's values and then refreshes the cards, which take their numbers from the
 * manager. `Buy` checks the level and the cash, pays, raises the level, and then redraws whatever
 * depends on it.
 */
#include "garage/workshop/upgrades.h"

#include "core/records/data_game_manager.h"
#include "garage/main_garage_manager.h"

namespace garage {
namespace {

constexpr float kYaw = -145;
constexpr float kRoll = -10;
constexpr Vec3 kCameraCenter{-1, 0.67f, 0};

}  // namespace

// The price shown is for the next level: an engine at level 3 in a car of level 2 costs 400 * 4 *
// 2 = 3200, and its circle is filled to 3 / 20 = 0.15. At the maximum, `maxObject` takes the
// button's place.
void Upgrade::Refresh() const {
  levelLabel->text = std::to_string(Level());
  fillCircle->SetFillAmount(static_cast<float>(Level()) / static_cast<float>(maxLevel));
  SetShown(maxObject, Level() >= maxLevel);
  SetShown(button, Level() < maxLevel);
  priceLabel->text = FormatGrouped(NextPrice());
}

void Upgrades::OpenUpgrade() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    mgm.menus.LeaveShowroom(menu::kUpgrade, "UPGRADE");
    Hide(mgm.camera.cameraRotateButton);
    TheManager.GetCurrentCarValues(true);
    mgm.camera.TurnCenter(kYaw, kRoll);
    mgm.camera.MoveCenter(kCameraCenter);
    mgm.camera.ResetOrbit();
    upgradeParent->Open();
    mgm.menus.performanceDashboardParent->OpenMainToUpgrade();
    TheManager.GetCurrentPerformanceValues();
    for (const Upgrade* upgrade : {&engine, &turbo, &tires, &transmission, &nitro, &suspension}) {
      upgrade->Refresh();
    }
  });
}

void Upgrades::Leave() {
  upgradeParent->Close();
  mgm.menus.ReturnToShowroom();
  mgm.menus.performanceDashboardParent->OpenUpgradeToMain();
  mgm.camera.TurnCenter(kYaw);
  mgm.camera.MoveCenter(mgm.camera.startedCameraCenterPos);
  Show(mgm.camera.cameraRotateButton);
}

void Upgrades::UpgradePerformanceVisual(const Transform& pos) {
  ++DataGameManager::Today().CurrentUpgrade;
  mgm.customization.PlayInstallSound(0.5f);
  mgm.clickAudioSource->PlayOneShot(upgradeClip, 0.7f);
  upgradeEffectParent->transform().SetPosition(pos.Position());
  FadeIn(upgradeEffectParent);
  TheManager.PositionTweener(upgradeEffectArrow);
}

void Upgrades::Buy(const Upgrade& upgrade) {
  ShowInterstial(PositionAds::menu_openVisual, [this, &upgrade] {
    // Checked within the callback, so it sees the level at the time of purchase and not at the
    // time of the tap.
    if (upgrade.Level() >= upgrade.maxLevel) {
      return;
    }
    const int price = upgrade.NextPrice();
    mgm.customization.currentCustomizationPrice = price;
    if (TheManager.cash < price) {
      mgm.purchase.OpenNotEnoughCash();
      return;
    }
    TheManager.cash -= price;
    // The saved level and the one in memory rise together; `Refresh` reads the latter, so it has
    // to come after.
    Prefs::AddInt(CarKey(upgrade.key));
    ++(TheManager.*upgrade.level);
    UpgradePerformanceVisual(*upgrade.button->transform().Parent());
    upgrade.Refresh();
    mgm.showroom.UpdatePerformanceBars();
    mgm.UpdateMainLabels();
  });
}

}  // namespace garage
