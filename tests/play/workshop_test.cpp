/*
 * Works the garage's customisation and upgrade screens through their controls and compares the
 * car's look, its prices and the save. Look turns the visible state into text, so a preview, a
 * discarded edit, a purchase and a reloaded game can be compared as strings. OpenGarage writes a
 * known save before launching, and the helpers then wait for controls to become ready before using
 * them. The tests set the cash in the running game directly, to stand exactly at or just below a
 * price.
 */
#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/records/data_game_manager.h"
#include "core/save/saved_values.h"
#include "core/vehicle/vantor_car_controller.h"
#include "garage/main_garage_manager.h"
#include "platform/render/projector.h"
#include "support/play.h"

namespace test {
namespace {

constexpr char kCar[] = "134";
constexpr char kPay[] = "ConfirmationAskCustomization";
constexpr char kWatchAd[] = "ConfirmationAskCustomizationAds";
constexpr char kHue[] = "OnSetHueDown";
constexpr char kSquare[] = "OnSetSaturationBrightnessDown";

// Two decimals hide the tiny differences that saving and reloading a float can cause.
std::string Describe(Color c) {
  return fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}", c.r, c.g, c.b, c.a);
}

/// The car's whole look, a line for each thing.
std::string Look(bool withReflection = true) {
  const GameState& state = TheManager;
  std::string look;
  for (const MaterialPtr& m : {state.carMainMaterial, state.hoodMat, state.roofMat,
                               state.spoilerMat, state.rimMat, state.caliperMat, state.windowMat}) {
    look += fmt::format("{}: {}, {:.2f} {:.2f} {:.2f}, {} {}\n", m->name, Describe(m->color),
                        m->metallic, m->glossiness, withReflection ? m->reflectStrength : 0,
                        m->texture ? m->texture->name : "", Describe(m->overlayColor));
  }
  const GameObject& car = state.vantor_controller->gameObject();
  for (const Ref<PartProperties>& part : car.GetAllInChildren<PartProperties>()) {
    // Inactive parts are left out, so the text changes when another wheel is switched on, not
    // merely when one exists.
    if (part->gameObject().ActiveInHierarchy()) {
      look += fmt::format("wheel {} {:.2f}\n", part->partNo, part->transform().LocalScale().y);
    }
  }
  for (const Ref<Projector>& projector : car.GetAllInChildren<Projector>()) {
    // Picks the projectors that use the LED material; with the LEDs off there is no such line at
    // all.
    if (projector->material == state.carLedMat && projector->gameObject().ActiveInHierarchy()) {
      look += fmt::format("leds {}\n", Describe(state.carLedMat->color));
    }
  }
  auto& wheel = state.vantor_controller->Wheel(kFrontLeft);
  return look + fmt::format("stance {:.2f} {:.3f}\n", wheel.camber,
                            wheel.wheelCollider().suspensionDistance);
}

class WorkshopTest : public PlayTest {
 protected:
  /// In a car whose level multiplies the prices.
  void OpenGarage(const std::function<void()>& write = [] {}) {
    // The caller's function runs last, so it can override any of the defaults, such as the cash.
    EditSave([&write] {
      WriteCarDefaults(StockOf(kCar));
      Prefs::SetInt(kCar, 1);
      Prefs::SetString(keys::kCurrentCarID, kCar);
      Prefs::SetInt(keys::kCash, 1'000'000);
      write();
    });
    Launch("MainGarage");
    level = StockOf(kCar).requiredLevel;
    // At level 1 a price that forgot the multiplier would still look right.
    ASSERT_GT(level, 1);
  }

  void Go(const std::vector<std::string>& controls) {
    for (const std::string& control : controls) {
      TapWhenReady(control);
    }
  }

  void Slide(const std::string& control, float across, float up = 0.5f) {
    // A failed assertion leaves only this helper, and the test itself goes on.
    ASSERT_TRUE(WaitUntil([&] { return CanTap(control); })) << control;
    // The control may still be sliding into place, and the press is aimed at a fraction of its
    // rectangle.
    Wait(0.4f);
    Do(fmt::format("press {} {} {}", control, across, up));
    Wait(0.05f);
    Do("release " + control);
    Wait(0.05f);
  }

  void Pay() {
    Go({kPay, "ConfirmYes"});
    Wait(1);
  }

  static garage::MainGarageManager& Garage() {
    return *GameObject::FindAll<garage::MainGarageManager>().at(0);
  }

  // Set by OpenGarage; prices worked out before that call would all be 0.
  int level = 0;
};

TEST_F(WorkshopTest, EveryCustomisationIsPreviewedDiscardedPaidForAndKept) {
  OpenGarage();
  struct Case {
    std::string menu;  ///< Empty when the main menu leads straight to it.
    std::string screen;
    std::function<void()> edit;
    int price;
  };
  // Captured by reference, so raising it in the loop gives each case a colour of its own. After 20
  // cases it is 0.7, which puts the last possible press at 0.85, still on the slider.
  float hue = 0;
  const auto pick = [&] {
    Slide(kHue, 0.15f + hue);
    Slide(kSquare, 0.8f, 0.9f);
  };
  const auto paint = [&] {
    pick();
    Slide("softnessPercentage", 0.4f);
  };
  const auto plate = [&] {
    Go({"MetallicButton#2"});
    Slide("softnessPercentage", 0.6f);
  };
  const auto vinyl = [&](std::string item) {
    // The item is copied because the parameter is gone by the time the returned function runs; the
    // rest are locals of the test and outlive it.
    return [&, item] {
      Wait(1.2f);
      Tap(item);
      pick();
    };
  };
  const auto rim = [&] {
    Wait(1.2f);
    Go({"selectorUpArrow"});
  };
  const auto stance = [&] {
    Slide("camberPercentage", 0.7f);
    Slide("heightPercentage", 0.3f);
  };
  // Rim IDs count from 1 and the list from 0, so the installed ID used as an index gives the next
  // rim. Both rim cases use this price: the first buys that rim, and the second pays for it again
  // in another size.
  const int nextRimPrice = Resources::LoadAllModels("Wheels/Rims/")
                               .at(std::stoi(TheManager.currentRimID))
                               ->Get<PartProperties>()
                               ->price;
  // Metal prices carry an extra factor of ten: at level 2 this is 20, and the full body costs 100
  // * 20 = 2,000.
  const int preset = 10 * level;
  const Case cases[] = {
      {"OpenMetal", "OpenFullMetal", plate, 100 * preset},
      {"OpenPaint", "OpenHoodPaint", paint, 100 * level},
      {"OpenPaint", "OpenRoofPaint", paint, 100 * level},
      {"OpenPaint", "OpenSpoilerPaint", paint, 100 * level},
      {"OpenPaint", "OpenFullPaint", paint, 1000 * level},
      {"OpenPaint", "OpenRimPaint", paint, 1000 * level},
      {"OpenPaint", "OpenCaliperPaint", paint, 50 * level},
      {"OpenMetal", "OpenRimMetal", plate, 30 * preset},
      {"OpenMetal", "OpenHoodMetal", plate, 20 * preset},
      {"OpenMetal", "OpenRoofMetal", plate, 20 * preset},
      {"OpenMetal", "OpenSpoilerMetal", plate, 7 * preset},
      {"OpenMetal", "OpenCaliperMetal", plate, 5 * preset},
      {"OpenVinyls", "OpenPlainVinyls", vinyl("ItemPlain#3"), 2000 * level},
      {"OpenVinyls", "OpenColorfulVinyls", vinyl("ItemColorful#5"), 2500 * level},
      // Tinting without choosing from the list buys the first entry, so it must show that.
      {"OpenVinyls", "OpenCamouflageVinyls", pick, 2500 * level},
      {"", "OpenLeds", pick, 2000 * level},
      {"", "OpenWindowTint", [&] { Slide("tintSlider", 0.3f); }, 200 * level},
      {"", "OpenRims", rim, nextRimPrice},
      {"", "OpenRims", [&] { Slide("rimSizeSlider", 0.08f); }, nextRimPrice},
      {"", "OpenTuningStance", stance, 2000 * level * level}};

  // The purchases add up: each case starts from the look that the earlier ones left, so the order
  // of the table matters.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    hue += 0.035f;
    Go({"OpenVisual"});
    if (!c.menu.empty()) {
      Go({c.menu});
    }
    // Taken before the screen opens, so whatever opening it applies to the car counts as part of
    // the preview and has to be undone as well.
    const std::string before = Look();
    Go({c.screen});
    c.edit();
    const std::string previewed = Look();
    EXPECT_NE(previewed, before);
    EXPECT_EQ(Label("customizationCostLabel"), FormatGrouped(c.price));

    // One short: paying must be refused without losing the preview, and going back must then
    // restore the old look and take no money.
    TheManager.cash = c.price - 1;
    Go({kPay});
    Wait(0.5f);
    EXPECT_FALSE(CanTap("ConfirmYes"));
    EXPECT_EQ(Look(), previewed);
    Go({"BackButton"});
    EXPECT_EQ(Look(), before);
    EXPECT_EQ(TheManager.cash, c.price - 1);

    TheManager.cash = c.price;
    Go({c.screen});
    // The same edit with the same hue has to give the same look as the preview that was discarded.
    c.edit();
    Pay();
    EXPECT_EQ(Label("cashLabel"), "0");
    EXPECT_EQ(Look(), previewed);
    EXPECT_TRUE(CanTap(c.screen));

    // A fresh launch rebuilds the car from the save, so this shows that the purchase was stored
    // and not just left on the materials.
    Launch("MainGarage");
    EXPECT_EQ(Look(), previewed);
    EXPECT_EQ(TheManager.cash, 0);
  }

  // Outdoors the paint reflects more strongly.
  const std::string inTheGarage = Look(/*withReflection=*/false);
  Launch("Freeroam");
  EXPECT_EQ(Look(/*withReflection=*/false), inTheGarage);
}

TEST_F(WorkshopTest, AWatchedAdInstallsWithoutCashAndAMissingOneDoesNot) {
  // The offline round runs first and must install nothing, so the LEDs found in the second round
  // can only come from the ad.
  for (const bool offline : {true, false}) {
    options.offline = offline;
    OpenGarage([] { Prefs::SetInt(keys::kCash, 5); });
    Go({"OpenVisual", "OpenLeds"});
    Slide(kHue, 0.3f);
    const std::string previewed = Look();
    Tap(kWatchAd);
    Wait(3.1f);
    EXPECT_EQ(Try("tap CloseAd"), !offline);
    Wait(1);
    EXPECT_EQ(Prefs::GetInt(garage::CarKey(car_keys::kCarLedEnabled)), offline ? 0 : 1);
    EXPECT_EQ(CanTap("OpenLeds"), !offline);
    // Thinned only while the screen is open: every car shares it.
    EXPECT_EQ(Resources::Load<Material>("CarMaterials/shadow")->opacity, offline ? 0.5f : 1);
    // Holds in both rounds, though for different reasons: offline the preview is still open, and
    // otherwise it has been installed.
    EXPECT_EQ(Look(), previewed);
    EXPECT_EQ(TheManager.cash, 5);
  }
}

TEST_F(WorkshopTest, TheListsOpenOnWhatIsInstalledAndTheArrowsStayInsideThem) {
  OpenGarage([] {
    Prefs::SetString(kCar + std::string(car_keys::kCurrentRimID), "11");
    Prefs::SetString(kCar + std::string(car_keys::kCurrentTireSizeID), "040");
  });
  garage::MainGarageManager& mgm = Garage();
  Go({"OpenVisual", "OpenRims"});
  Wait(1.2f);
  EXPECT_EQ(mgm.wheels.scrollRimsCtrl->content->AnchoredPosition().y, 6 * 159);
  EXPECT_FALSE(CanTap(kPay));

  // Each value has to snap to a size. The installed 040 comes last, to show that the pay button
  // goes away again when there is nothing to buy.
  for (const auto& [value, size] : {std::pair{0.25f, "050"}, {0.75f, "030"}, {0.5f, "040"}}) {
    mgm.wheels.rimSizeParentCtrl->rimSizeSlider->SetValue(value);
    mgm.wheels.rimSizeParentCtrl->PointUpSlider();
    mgm.wheels.SetRimSizeShow();
    EXPECT_EQ(mgm.wheels.selectedTireSizeID, size);
    EXPECT_EQ(CanTap(kPay), value != 0.5f);
  }

  // Goes from rim 11, at index 10, to index 11, the last one. The direct call below bypasses the
  // missing arrow and must not go past the end.
  Tap("selectorUpArrow");
  Wait(0.5f);
  EXPECT_FALSE(CanTap("selectorUpArrow"));
  EXPECT_FALSE(CanTap("rimSizeSlider"));
  mgm.selector.SelectorArrow();
  EXPECT_EQ(mgm.selector.currentArrayNumber, 11);

  Go({"BackButton", "OpenVinyls", "OpenPlainVinyls", "selectorUpArrow"});
  EXPECT_TRUE(CanTap(kPay));
  // Back to index 0, the installed bare paint; another step down must not reach -1.
  Tap("selectorDownArrow");
  mgm.selector.SelectorArrow();
  EXPECT_EQ(mgm.selector.currentArrayNumber, 0);
  EXPECT_FALSE(CanTap(kPay));
  EXPECT_FALSE(CanTap(kHue));  // Bare paint takes no colour.

  // Straight back, while the menu's buttons are still on their way out.
  Go({"BackButton", "OpenColorfulVinyls", "BackButton"});
  Wait(1);
  EXPECT_TRUE(CanTap("OpenColorfulVinyls"));

  // Bare paint stops being marked as installed once another family's vinyl is.
  const Ref<GameObject> barePaintsPrice = mgm.styling.plainVinyls.list->items[0]->lockObj;
  EXPECT_FALSE(IsShown(barePaintsPrice));
  Go({"OpenColorfulVinyls", "selectorUpArrow"});
  Pay();
  Go({"OpenPlainVinyls"});
  EXPECT_TRUE(IsShown(barePaintsPrice));
}

TEST_F(WorkshopTest, UpgradesCostMoreEachLevelAndStopAtTheMaximum) {
  const struct {
    const char* button;
    std::string labels;
    const char* key;
    // The next level costs the unit times that level times the car's level. An engine going from
    // 18 to 19 costs 400 * 19 = 7,600, multiplied by the car's level.
    int unit;
    void (garage::Upgrades::*buy)();
  } kinds[] = {
      {"UpgradeEngine", "engine", "CurrentEngineLevel", 400, &garage::Upgrades::UpgradeEngine},
      {"UpgradeTurbo", "turbo", "CurrentTurboLevel", 300, &garage::Upgrades::UpgradeTurbo},
      {"UpgradeTires", "tires", "CurrentTireLevel", 250, &garage::Upgrades::UpgradeTires},
      {"UpgradeTransmission", "transmission", "CurrentTransmissionLevel", 300,
       &garage::Upgrades::UpgradeTransmission},
      {"UpgradeNitro", "nitro", "CurrentNitroLevel", 500, &garage::Upgrades::UpgradeNitro},
      {"UpgradeSuspension", "suspension", "CurrentSuspensionLevel", 200,
       &garage::Upgrades::UpgradeSuspension}};
  OpenGarage([&kinds] {
    for (const auto& kind : kinds) {
      // Two below the maximum of 20, so two purchases reach it.
      Prefs::SetInt(kCar + std::string(kind.key), 18);
    }
  });
  Go({"OpenUpgrade"});
  Wait(1);
  const int speed = std::stoi(Label("txtSpeed"));
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.button);
    const int price = kind.unit * 19 * level;
    EXPECT_EQ(Label(kind.labels + "PriceLabel"), FormatGrouped(price));
    TheManager.cash = price - 1;
    Go({kind.button});
    EXPECT_EQ(Label(kind.labels + "LevelLabel"), "18");
    Wait(1.5f);

    // Exactly enough for levels 19 and 20 together; any other pricing would leave cash over or
    // block the second purchase.
    TheManager.cash = price + kind.unit * 20 * level;
    Go({kind.button, kind.button});
    EXPECT_EQ(Prefs::GetInt(keys::kCash), 0);
    EXPECT_EQ(Label(kind.labels + "LevelLabel"), "20");
    EXPECT_FALSE(CanTap(kind.button));

    TheManager.cash = 1'000'000;
    // Calls the upgrade directly, because the button no longer responds at the maximum. It must
    // neither charge nor raise the level.
    std::invoke(kind.buy, Garage().upgrades);
    EXPECT_EQ(TheManager.cash, 1'000'000);
    EXPECT_EQ(Prefs::GetInt(garage::CarKey(kind.key)), 20);
  }
  // Six kinds, two levels each. The displayed speed also gains one for each level bought.
  EXPECT_EQ(DataGameManager::Today().CurrentUpgrade, 12);
  EXPECT_EQ(std::stoi(Label("txtSpeed")), speed + 12);

  // Opening the screen afresh must work out the maximum from the stored levels, not from a
  // purchase just made.
  Go({"BackButton", "OpenUpgrade"});
  Wait(1);
  EXPECT_FALSE(CanTap("UpgradeEngine"));
  EXPECT_TRUE(Sees("MAX"));
}

}  // namespace
}  // namespace test
