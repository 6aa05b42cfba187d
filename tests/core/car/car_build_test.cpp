/*
 * Builds cars from saved values and checks what reaches the controller, the model and the save. A
 * test writes its preferences first and then calls Build, which creates the car and runs a frame;
 * only after that do the manager's references to the car and its parts point at something. Later
 * changes to the preferences take effect when the manager is told to recalculate. The last test
 * takes the separate path for the menu car.
 */
#include "content/content.h"
#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/save/saved_values.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/render/light.h"
#include "platform/render/projector.h"
#include "support/fixtures.h"
#include "world/hud/pedals.h"
#include "world/service/smoke_fx_ctrl.h"

namespace test {
namespace {

using namespace core;
using namespace car_keys;

// Values that belong to a car are saved under its ID followed directly by the name of the value.
std::string Key(const char* suffix) {
  return std::string(kFirstCarID) + suffix;
}

class CarBuild : public RuntimeTest {
 protected:
  // The content has to be registered before a car can be built. Rim and tyre entries are saved
  // because an unknown rim ID leaves the car without rims.
  CarBuild() {
    content::RegisterContent();
    Prefs::SetString(keys::kCurrentCarID, kFirstCarID);
    Prefs::SetString(Key(kCurrentRimID), "01");
    Prefs::SetString(Key(kCurrentTireSizeID), "040");
    Prefs::SetString(Key(kCurrentTireType), "Standard");
  }

  void Build() {
    TheManager.CreateCarForGamePlay(GameObject::Create("Start").transform());
    runtime.Frame();
  }
  // Valid only after Build, since it dereferences the manager's pointer.
  static Vantor_CarControllerV3& Car() { return *TheManager.vantor_controller; }
};

TEST_F(CarBuild, AStockCarGetsOneLevelOfNitroAndItsQuotedFiguresScaledDown) {
  Build();
  const StockValues& stock = StockOf("130");
  // The fixture saves no nitro level, so the 1 found here was written while the car was built.
  EXPECT_EQ(Prefs::GetInt(Key(kCurrentNitroLevel)), 1);
  EXPECT_TRUE(Car().useNOS);
  EXPECT_FALSE(Car().useTurbo);
  EXPECT_EQ(TheManager.maxNosTank, 100);
  // The stock figures are divided before they reach the controller: a quoted torque of 280 would
  // arrive as 200, and a quoted top speed of 240 also as 200.
  EXPECT_FLOAT_EQ(Car().engineTorque, stock.stockTorque / 1.4f);
  EXPECT_FLOAT_EQ(Car().maxspeed, stock.stockTopSpeed / 1.2f);
  EXPECT_EQ(Prefs::GetFloat(Key(kHp)), 100);
  EXPECT_EQ(TheManager.nosLightEffectParent->transform().ChildCount(), 2);
  EXPECT_FALSE(TheManager.nosLightEffectParent->ActiveSelf());
  EXPECT_EQ(TheManager.headLight->transform().LocalPosition().x, 0);
  EXPECT_EQ(TheManager.rims[0]->layer, 9);
}

TEST_F(CarBuild, UpgradesReachTheControllerAndTheBarsAndNeverAddUpTwice) {
  Prefs::SetInt(Key(kCurrentEngineLevel), 2);
  Prefs::SetInt(Key(kCurrentTransmissionLevel), 3);
  Prefs::SetInt(Key(kCurrentTurboLevel), 7);
  Prefs::SetInt(Key(kCurrentTireLevel), 6);
  Prefs::SetInt(Key(kCurrentSuspensionLevel), 14);
  Build();
  const StockValues& stock = StockOf("130");
  // The tank grows by 100 after each seven levels: 7 still gives 100, 8 to 14 give 200, and 15
  // gives 300. Each pass also recalculates the whole car, which the checks below rely on.
  for (const auto& [level, tank] : {std::pair{7, 100}, {8, 200}, {14, 200}, {15, 300}}) {
    Prefs::SetInt(Key(kCurrentNitroLevel), level);
    TheManager.SetCarPerformance();
    EXPECT_EQ(TheManager.maxNosTank, tank) << level;
  }
  // Build and four recalculations lie behind this, yet the 460 is there once: the sum has to start
  // from the stock value and not from the last result.
  EXPECT_FLOAT_EQ(Car().engineTorque, (stock.stockTorque + 460) / 1.4f);
  EXPECT_FLOAT_EQ(Car().maxspeed, (stock.stockTopSpeed + 23) / 1.2f);
  EXPECT_FLOAT_EQ(Car().steerHelperLinearVelStrength, stock.stockHandling + 0.35f);
  EXPECT_FLOAT_EQ(Car().gearShiftingDelay, stock.stockGearDelay - 0.1f);
  EXPECT_FLOAT_EQ(Car().turboLevelMultiplier, 0.5f);
  EXPECT_FLOAT_EQ(world::NOSButton::extraNos, 0.375f);
  EXPECT_EQ(Car().maxEngineSoundPitch, TheManager.carKeeper->enginePitch[2]);

  TheManager.GetNormalizedPerformanceValues(true);
  EXPECT_FLOAT_EQ(TheManager.currentOffroadAbility, stock.stockOffroadAbility + 1.11f);
  // The bar shows the upgraded handling as a share of 1.5, with 0.03 added on top.
  EXPECT_FLOAT_EQ(TheManager.normalizedHandling, (stock.stockHandling + 0.35f) / 1.5f + 0.03f);
  EXPECT_EQ(TheManager.currentDriveline, "RWD");
}

TEST_F(CarBuild, TheSavedStanceIsHeldWithinItsLimitsAndCamberWidensTheTrack) {
  // A saved 0.9 is cut to 0.5 and a saved 0.01 raised to 0.06.
  for (const auto& [saved, applied] : {std::pair{0.9f, 0.5f}, {0.01f, 0.06f}}) {
    Prefs::SetFloat(Key(kCurrentSuspensionHeightValue), saved);
    Prefs::SetFloat(Key(kCurrentCamberValue), 10);
    Build();
    EXPECT_EQ(Car().Wheel(kRearLeft).wheelCollider().suspensionDistance, applied);
    const float half = StockOf("130").stockFrontPositionX;
    // Left wheels have negative x, so widening adds on the right and subtracts on the left. The
    // same camber of 10 moves the rear wheel out by 0.05, twice as far as the front one.
    EXPECT_NEAR(Car().Wheel(kFrontRight).transform().LocalPosition().x, half + 0.025f, 1e-4);
    EXPECT_NEAR(Car().Wheel(kRearLeft).transform().LocalPosition().x, -half - 0.05f, 1e-4);
  }
}

TEST_F(CarBuild, TheSavedLookIsPaintedAndFitted) {
  SetColor(Key(kCurrentBodyColor), kRed);
  SetColor(Key(kCurrentHoodColor), kGreen);
  Prefs::SetFloat(Key(kCurrentRoofMetallic), 0.7f);
  Prefs::SetString(Key(kCurrentVinylType), "Camouflage");
  Prefs::SetString(Key(kCurrentVinylName), "203");
  Prefs::SetString(Key(kCurrentRimID), "07");
  Prefs::SetString(Key(kCurrentTireSizeID), "070");
  Prefs::SetInt(Key(kCarLedEnabled), 1);
  SetColor(Key(kCurrentCarLedColor), kMagenta);
  Build();
  const auto panels = TheManager.scp->meshCar->gameObject().GetAllInChildren<MeshRenderer>();
  // The order of the panels matters here: body, hood, then roof.
  EXPECT_EQ(panels[0]->material->color, kRed);
  EXPECT_EQ(panels[1]->material->color, kGreen);
  EXPECT_EQ(panels[2]->material->metallic, 0.7f);
  EXPECT_EQ(panels[2]->material->texture->name, "203");
  EXPECT_EQ(TheManager.rims[3]->Get<PartProperties>()->partNo, "07");
  // Only y and z shrink with this tyre size; x runs along the axle, so the rim keeps its width.
  EXPECT_EQ(TheManager.rims[3]->transform().LocalScale(), Vec3(1, 0.75f, 0.75f));
  EXPECT_EQ(TheManager.tires[0]->Get<PartProperties>()->partNo, "070");

  // Read from the model resource, because the built car no longer has a shadow projector once the
  // LED one is fitted.
  const GameObject& shadow =
      *Resources::LoadModel(CarModelPath("130"))->Get<CarKeeper>()->shadowProjector;
  const GameObject& led = *TheManager.carKeeper->ledProjector;
  EXPECT_FALSE(TheManager.carKeeper->shadowProjector);
  EXPECT_EQ(led.Get<Projector>()->material->color, kMagenta);
  EXPECT_FLOAT_EQ(led.Get<Projector>()->orthographicSize,
                  shadow.Get<Projector>()->orthographicSize * 1.15f);
  EXPECT_NEAR(led.transform().LocalPosition().y, shadow.transform().LocalPosition().y - 0.1f, 1e-4);
}

TEST_F(CarBuild, ASaveThatNamesWhatDoesNotExistStillGivesACarAndIsLeftAsItWas) {
  Prefs::SetString(keys::kCurrentCarID, "999");
  Prefs::SetString(Key(kCurrentRimID), "none");
  // Far beyond the other engine level used here; the build merely has to get through it.
  Prefs::SetInt(Key(kCurrentEngineLevel), 99);
  Build();
  EXPECT_EQ(TheManager.scp->carID, "130");
  EXPECT_FALSE(TheManager.rims[0]);
  // The fallback is for this build only: the saved choice stays, and no default nitro level is
  // stored under the unknown ID.
  EXPECT_EQ(Prefs::GetString(keys::kCurrentCarID), "999");
  EXPECT_FALSE(Prefs::HasKey(std::string("999") + kCurrentNitroLevel));
}

TEST_F(CarBuild, FlaresFollowTheDirectionOfTravel) {
  Build();
  // Returns the brake flares first and the reverse flares second. The calls share one car, so each
  // starts from what the previous one left showing.
  const auto shown = [](int direction, bool active) {
    Car().direction = direction;
    TheManager.SetActiveLensFlares(active);
    return std::pair(TheManager.brakeLensFlares->ActiveSelf(),
                     TheManager.reverseLensFlares->ActiveSelf());
  };
  EXPECT_EQ(shown(-1, true), std::pair(false, true));
  EXPECT_EQ(shown(0, true), std::pair(false, false));
  EXPECT_EQ(shown(1, true), std::pair(true, false));
  // Passing false does not simply hide both: after the case that lit the brake flares, they are
  // still showing at direction 0.
  EXPECT_EQ(shown(0, false), std::pair(true, false));
  EXPECT_EQ(shown(-1, false), std::pair(false, false));
}

TEST_F(CarBuild, ARepairRestoresTheSavedHealthAndStopsTheSmoke) {
  Prefs::SetFloat(Key(kHp), 10);
  Build();
  // Started by hand, so that there is smoke for the repair to stop.
  Car().smoke->OpenParticle();
  TheManager.RepairCarBody();
  EXPECT_EQ(Prefs::GetFloat(Key(kHp)), 100);
  // The repair only raises this flag for the body; the controller acts on it in a later update.
  EXPECT_TRUE(Car().repairNow);
  EXPECT_FALSE(Car().smoke->Running());
}

TEST_F(CarBuild, TheMenuCarHasWheelsButNoPhysicsAndCastsNoShadowOfItsOwn) {
  TheManager.CreateCarForMenu(GameObject::Create("Stand").transform(), true);
  const GameObject& car = *TheManager.carPartsSimple;
  EXPECT_TRUE(TheManager.tires[2]->transform().IsWithin(car.transform()));
  // The projector supplies the shadow, which is why the renderers below must not cast one as well.
  EXPECT_TRUE(car.GetInChildren<Projector>());
  EXPECT_FALSE(car.GetInChildren<Rigidbody>());
  for (const Ref<MeshRenderer>& renderer : car.GetAllInChildren<MeshRenderer>()) {
    EXPECT_FALSE(renderer->castShadows) << renderer->gameObject().name;
  }
}

}  // namespace
}  // namespace test
