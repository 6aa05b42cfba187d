/*
 * Sets up the driving scene, then keeps the car's fuel and health while it is driven. `Awake`
 * clears state left in `TheManager` by the last drive, builds the car, and only then applies the
 * settings that need its camera, light and materials. `hp` and `gas` are read from the car's `scp`
 * once and written back on each change. Running dry calls for the rescue, and each hit opens the
 * repair prompt through `menuController`.
 */
#include "world/game_play_manager.h"

#include "core/car/stock_car_properties.h"
#include "platform/outdoors/traffic.h"
#include "platform/render/light.h"
#include "world/challenge/markers.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace world {
namespace {

constexpr int kCashLayouts = 5;
constexpr float kPlacementDelay = 0.3f;      // Seconds.
constexpr float kOutdoorReflection = 2.25f;  // Times the garage's.
// 100 units / 0.02 = 5000 m.
constexpr float kFuelPerMetre = 0.02f;       // A tank lasts 5 km.
constexpr float kImpactUnit = 30;            // Metres a second.
constexpr float kDamageUnit = 20;

struct GraphicsLevel {
  float farClip;  // Metres.
  LightShadows shadows;
  bool shadowProjector;
};

// Indexed by `currentGraphicsLevel`, so the order of the rows matters.
constexpr std::array<GraphicsLevel, 3> kGraphicsLevels = {{
    {250, LightShadows::kNone, false},
    {350, LightShadows::kSoft, false},
    {400, LightShadows::kSoft, true},
}};

}  // namespace

void GamePlayManager::Awake() {
  Instance = this;
  dayNight.Awake();
  SetActiveAllDetailAreas(false);
  TheManager.currentScene = "Gameplay";
  TheManager.menu = false;
  TheManager.driftExtremeMode = false;
  TheManager.driftMode = false;
  // Neither a challenge nor a burst of nitro outlasts the drive that was left in the middle of it.
  TheManager.boosting = false;
  TheManager.dontApplyDownforce = false;
  // The scale is global: a speed capture leaves it at 0 and a gate prompt at 0.2 if the scene is
  // left during one.
  Time::SetScale(1);

  // Has to precede the steps below that use the car's camera, headlight, paint, health and fuel.
  BuildCar();
  EventIconRotator::ct = CarCamera().transform();
  TheManager.currentEventParent = starters.eventsParent;
  starters.PlaceAll();
  TheManager.RefillNOSTank();
  cashParent = Instantiate("CashParents/" + std::to_string(Random().Int(0, kCashLayouts)), Vec3());

  TheManager.mainGamePlayCam = CarCamera().gameObject().GetInChildren<Camera>();
  ApplyGraphicsLevel();
  // Read after `ApplyGraphicsLevel`, so the default is the chosen level's distance, such as 350,
  // and not the scene's own.
  menuController->regions.defaultCameraFar = TheManager.mainGamePlayCam->farClip;
  // Before a series begins, which switches the city on.
  menuController->regions.defaultRange = TheManager.headLight->range;
  TheManager.menuController = menuController;
  // The links between the two managers must be in place before `OpenDriveMode`, which starts a
  // challenge from inside this method.
  menuController->gpm = this;
  TheManager.cameraPosition = TheManager.mainGamePlayCam->transform();
  ApplyReflections();

  hp = TheManager.scp->hp;
  gas = TheManager.scp->gas;
  if (InSeries()) {
    starters.OpenDriveMode();
  }
  // A zero position stands for no saved place, and the car then stays at its start point.
  if (TheManager.carLastpos != Vec3()) {
    CallAfter(kPlacementDelay, [this] { SetCarLastPos(); });
  }
  Hide(objCarRescue);
}

void GamePlayManager::BuildCar() {
  TheManager.CreateCarForGamePlay(carStartPositionMain->transform());
  objCar = TheManager.carObject;
  if (trafficComponent) {
    trafficComponent->player = TheManager.carKeeper->transform();
  }
  vantor_controller = TheManager.vantor_controller;
  vantor_controller->gpm = this;
  TheManager.EnableCarSounds(true);
}

void GamePlayManager::ApplyGraphicsLevel() {
  const auto index = static_cast<std::size_t>(TheManager.currentGraphicsLevel());
  // A negative level turns into a huge index and ends here too, leaving the camera and shadows as
  // the scene has them.
  if (index >= kGraphicsLevels.size()) {
    return;
  }
  const GraphicsLevel& level = kGraphicsLevels[index];
  TheManager.mainGamePlayCam->farClip = level.farClip;
  dayNight.directionalLight->shadows = level.shadows;
  SetShown(TheManager.carKeeper->shadowProjector, level.shadowProjector);
}

void GamePlayManager::ApplyReflections() {
  const std::pair<MaterialPtr, const char*> paints[] = {
      {TheManager.carMainMaterial, car_keys::kCurrentBodySoftness},
      {TheManager.hoodMat, car_keys::kCurrentHoodSoftness},
      {TheManager.roofMat, car_keys::kCurrentRoofSoftness},
  };
  for (const auto& [material, softnessKey] : paints) {
    const float softness = Prefs::GetFloat(CarKey(softnessKey));
    material->SetTexture("_Cube", reflectionCity);
    // A softness of 0.4 gives 0.4 * 2.25 = 0.9, before `softnessMultiplier`.
    material->SetFloat("_ReflectStrength1",
                       softness * kOutdoorReflection * TheManager.softnessMultiplier);
  }
}

void GamePlayManager::Update() {
  // Searched for by name in each frame until it exists, then kept.
  if (!trafficHolder) {
    trafficHolder = GameObject::Find("TrafficHolder");
  }
  TheManager.noAdTime += Time::Delta();
  dayNight.Update();
}

void GamePlayManager::OnApplicationPause(bool paused) {
  if (paused) {
    // `MinusGas` updates `scp` without calling this save, whereas `AddDmage` saves health at each
    // hit.
    TheManager.scp->SaveGasCar();
  }
}

void GamePlayManager::SetActiveAllDetailAreas(bool active) {
  for (const Ref<GameObject>& area : detailAreas) {
    SetShown(area->Child(0), active);
  }
}

void GamePlayManager::SetCarLastPos() {
  // The region is switched first, so that the car is not set down in one that is still hidden.
  menuController->regions.ShowOnly(TheManager.lastCar, menuController->challenge.isEvent);
  menuController->statistics.CarryCar({TheManager.carLastpos, Euler(TheManager.carLastrot)});
  CarCamera().transform().SetLocalEulerAngles(TheManager.carLastrot);
}

int GamePlayManager::roundInt(float cash) const {
  if (cash < 10) {
    return 10;
  }
  const float capped = std::min(static_cast<float>(TheManager.desiredCashBet()) * 10, cash);
  // The unit is chosen after the cap: 264 becomes 260, and 1264 becomes 1300 if the stake allows
  // it. Amounts under 10 have already become 10.
  const int unit = capped >= 1000 ? 100 : 10;
  return RoundToInt(capped / static_cast<float>(unit)) * unit;
}

void GamePlayManager::MinusGas(float km) {
  if (gas <= 0) {
    return;
  }
  // Half a kilometre burns 500 * 0.02 = 10. The clamp gives exactly 0, which makes the comparison
  // below reliable, and the return above keeps the rescue from being called again on an empty
  // tank.
  gas = std::max(gas - km * kMetresPerKilometre * kFuelPerMetre, 0.0f);
  if (gas == 0) {
    menuController->uiLostGas->ActiveCarRescue();
  }
  TheManager.scp->gas = gas;
}

void GamePlayManager::AddDmage(float impact) {
  if (hp <= 0) {
    return;
  }
  // A 15 m/s hit reads the curve at 0.5; a curve value of 0.25 there would cost 5 health.
  hp -= curveDamage.Evaluate(impact / kImpactUnit) * kDamageUnit;
  TheManager.scp->hp = hp;
  TheManager.scp->SaveHpCar();
  menuController->hud.FlashHealth();
  menuController->repair.OpenRePairCar();
  // Health was above 0 on entry, so each wreck is counted once.
  if (hp <= 0) {
    Prefs::AddInt(keys::kCountCrashCar);
  }
}

void GamePlayManager::CallRePairCar() {
  menuController->repair.OpenRePairCar();
}

}  // namespace world
