/*
 * Copies money, speed, nitro, health and fuel into the driving screen's widgets, and keeps the
 * choice of units. MenuController runs the set-up once and then the readouts, nitro bars and
 * gauges every frame, so these follow live values without being told of a change. A change of unit
 * goes through UseUnit, which passes it on to TheManager, the saved key and the labels.
 */
#include "world/hud/hud.h"

#include "platform/tween/animator.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace world {
namespace {

constexpr float kNitroPerBar = 100;
constexpr float kTankOfTwoBars = 150;
constexpr float kTankOfThreeBars = 250;
constexpr float kFullGauge = 100;
constexpr float kLowFuel = 20;

}  // namespace

void Hud::Awake() {
  // Anything but miles is kilometres, or a damaged key would leave the speed cameras at 0.
  UseUnit(Prefs::GetString(PlayerKey(keys::kDistanceUnit)) == keys::kMiles);
  SetShown(nosParent, TheManager.currentNitroLevel > 0);
}

void Hud::Start() {
  // A tank of 200 gets two bars, and one of 250 gets three.
  SetShown(nosTankRateTwo, TheManager.maxNosTank >= kTankOfTwoBars);
  SetShown(nosTankRateThree, TheManager.maxNosTank >= kTankOfThreeBars);
}

void Hud::UpdateReadouts() {
  cashText->text = FormatGrouped(TheManager.cash);
  diamondText->text = FormatGrouped(TheManager.diamond);
  speedLabel->text = FormatFixed(Car().speed * mileMultiplier);
  // currentGear counts from 0, so the first gear shows as 1.
  gearLabel->text = Car().direction == 1 ? std::to_string(Car().currentGear + 1) : "R";
}

void Hud::UpdateNitroBars() {
  // With 250 units the values are 2.5, 1.5 and 0.5: two full bars and a half one. They are not
  // clamped here, so SetFillAmount is given values above 1 and below 0.
  nosTankOne = Car().NoS / kNitroPerBar;
  nosTankTwo = nosTankOne - 1;
  nosTankThree = nosTankOne - 2;
  nosTankRate->SetFillAmount(nosTankOne);
  nosTankRateTwo->SetFillAmount(nosTankTwo);
  nosTankRateThree->SetFillAmount(nosTankThree);
}

void Hud::UpdateGauges() {
  const GamePlayManager& gpm = *mc.gpm;
  // A last hit may take health below 0; the gauge shows no less than 0.
  rePairHp->text = FormatFixed(std::trunc(std::max(gpm.hp, 0.0f)));
  sliderHp->SetFillAmount(gpm.hp / kFullGauge);
  sliderGas->SetFillAmount(gpm.gas / kFullGauge);
  // Exactly 20 counts as low. This runs every frame, and isLostGas keeps it from calling
  // ActiveLostGas again while that flag is set.
  const bool low = gpm.gas <= kLowFuel;
  sliderGas->sprite = sprSliderGas[low ? 0 : 1];
  if (low && !mc.uiLostGas->isLostGas) {
    mc.uiLostGas->ActiveLostGas();
  }
}

void Hud::UseKM() {
  UseUnit(false);
}

void Hud::UseMile() {
  UseUnit(true);
}

void Hud::UseUnit(bool miles) {
  TheManager.currentSpeedUnit = miles ? "MPH" : "KPH";
  TheManager.currentDistanceUnit = miles ? "MI" : "KM";
  mileMultiplier = miles ? kMilesPerKilometre : 1;
  TheManager.mileMultiplier = mileMultiplier;
  kmButton->color = miles ? controllercolor : controllerActivatedColor;
  mileButton->color = miles ? controllerActivatedColor : controllercolor;
  Prefs::SetString(PlayerKey(keys::kDistanceUnit), miles ? keys::kMiles : keys::kKilometres);
  // The labels take their text from TheManager, so its units must be set first.
  SetTexts(KMLabels, TheManager.currentDistanceUnit);
  SetTexts(KMHLabels, TheManager.currentSpeedUnit);
}

// Not one of the frame updates, so it must be called whenever the top bar should show new amounts.
void Hud::UpdateTopBar() {
  cashLabel->text = FormatGrouped(TheManager.cash);
  diamondLabel->text = FormatGrouped(TheManager.diamond);
}

void Hud::FlashHealth() {
  animHpCar->Play("Play");
}

}  // namespace world
