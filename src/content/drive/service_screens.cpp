/*
 * Builds the screens about fuel, repairs and missing cash. BuildServiceScreens creates one
 * UILostGarCtrl, and the fuel builders fill its fields with the low-fuel sign, the rescue and
 * station offers, the filling bar and the full-tank notice. The repair offer has a controller of
 * its own on its pop-up. Notice and the small button helpers give the offers a common look, and
 * the buttons call straight into the game's controllers.
 */
#include "content/ads/native_panel.h"
#include "content/drive/drive_screens.h"
#include "world/menu_controller.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace content {
namespace {

using namespace ui;
using world::MenuController;
using world::UILostGarCtrl;

constexpr Vec2 kOfferSize{1120, 540};
// Three of these side by side take 960 of the offer's 1120, which leaves 160 for margins and gaps.
constexpr Vec2 kChoiceSize{320, 96};
constexpr float kWarningAway = 1000;

/// A pop-up with a medal and a few words, and room below for a row of three buttons.
PopUpParts Notice(Node canvas, const char* name, const char* title, const char* icon, Style style,
                  const char* words) {
  const PopUpParts popUp = PopUp(canvas, name, title, icon, kOfferSize);
  Emblem(popUp.body, "emblem", icon, At(kTopLeft, {50, -36}, Vec2(170)), style);
  Label(popUp.body, "words", words, Inside(280, 130, 20, 20), kBody.Sized(42).Left());
  return popUp;
}

// The price only makes the caption; nothing is charged here. Callers pass the kPrice of the class
// whose action they bind, so that caption and charge have one source.
void PayButton(Node body, const char* name, int price, Action action) {
  TextButton(body, name, FormatGrouped(price), kCashIcon, At(kBottom, {}, kChoiceSize),
             Style::kCash, std::move(action));
}

void AdButton(Node body, const char* name, const char* caption, Action action) {
  TextButton(body, name, caption, kAdIcon, At(kBottomRight, {}, kChoiceSize), Style::kAd,
             std::move(action));
}

Button& LeaveButton(Node body, const char* name, const char* caption, const char* icon,
                    Action action) {
  return TextButton(body, name, caption, icon, At(kBottomLeft, {}, kChoiceSize), Style::kSecondary,
                    std::move(action));
}

void BuildWarning(UILostGarCtrl& fuel, Node hud) {
  RectTransform& mask = Group(hud, "objMask");
  mask.SetSiblingIndex(0);
  fuel.objMask = mask.gameObject();
  // The glow fades to the same red at zero alpha, so only its strength changes down the strip and
  // not its hue.
  const Color red = kDanger.WithAlpha(0.4f);
  Blink(Picture(mask, "glow", TopRow(0, 110), Sprite::Box().Graded(red, red.WithAlpha(0))), 0.8f);

  const Ref<RectTransform> icon =
      SlideIn(mask, "rectIcon", At(kTop, {0, -200}, {440, 100}), {}, {0, kWarningAway});
  ButtonFace(icon, "sign", "LOW FUEL", "gas-station", Inside(), Style::kDanger);
  fuel.rectIcon = icon;
  fuel.animIcon = icon->gameObject().Add<Animator>();
  fuel.animIcon->defaultClip = "Open";  // A pause must not leave the sign hanging.
  // Maps 0 to the sign's resting place and 1 to 1000 above it. The reference is copied into the
  // lambda because the local `icon` is gone by the time the clips play.
  const auto raise = [icon](float t) { icon->SetAnchoredY(kWarningAway * t); };
  // The first track starts at 0 and lasts half a second; 1 - t runs from 1 to 0, so the sign drops
  // from 1000 to 0. It then hangs until second 3, when the other track lifts it away again, 3.5
  // seconds in all.
  fuel.animIcon->Clip("Open")
      .Track(0, 0.5f, Ease::kOutCubic, [raise](float t) { raise(1 - t); })
      .Track(3, 0.5f, Ease::kInCubic, raise);
  fuel.animIcon->Clip("Idle").Track(0, 0, Ease::kLinear, raise);
}

void BuildRescue(UILostGarCtrl& fuel, Node canvas) {
  const PopUpParts popUp =
      Notice(canvas, "objCarRescue", "OUT OF FUEL", "truck", Style::kDanger,
             "The tank is dry. Have fuel brought here, or get a tow to the nearest station.");
  fuel.objCarRescue = popUp.root.gameObject();
  fuel.rectCarRescue = popUp.window;
  fuel.cvCarRescue = popUp.group;
  LeaveButton(popUp.body, "GoBackGara", "GARAGE", "home", Call(fuel, &UILostGarCtrl::GoBackGara));
  PayButton(popUp.body, "CarRescueCash", UILostGarCtrl::kPrice,
            Call(fuel, &UILostGarCtrl::CarRescueCash));
  AdButton(popUp.body, "CarRescueAds", "FREE TOW", Call(fuel, &UILostGarCtrl::CarRescueAds));
  // Escape is bound to closing the offer and not to GARAGE, so the key does not end the drive.
  IconButton(popUp.window, "CloseCarRescue", "close", At(kTopRight, {-28, -24}, {100, 80}),
             Style::kSecondary, Call(fuel, &UILostGarCtrl::CloseCarRescue))
      .BindKeys({"Escape"});
}

void BuildStation(UILostGarCtrl& fuel, Node canvas) {
  const PopUpParts popUp = Notice(canvas, "objGasStation", "GAS STATION", "gas-station",
                                  Style::kPrimary, "Fill her up? A full tank lasts 5 km.");
  fuel.objGasStation = popUp.root.gameObject();
  fuel.rectGasStation = popUp.window;
  fuel.cvGasStation = popUp.group;
  LeaveButton(popUp.body, "CloseGasStation", "NOT NOW", "close",
              Call(fuel, &UILostGarCtrl::CloseGasStation))
      .BindKeys({"Escape"});
  PayButton(popUp.body, "GasStationCash", UILostGarCtrl::kPrice,
            Call(fuel, &UILostGarCtrl::GasStationCash));
  AdButton(popUp.body, "GasStationAds", "FREE", Call(fuel, &UILostGarCtrl::GasStationAds));
}

void BuildRefuelling(UILostGarCtrl& fuel, Node canvas) {
  Image& filling = Panel(canvas, "objFillGas", At(kBottom, {0, 70}, {720, 140}));
  fuel.objFillGas = filling.gameObject();
  Label(filling, "caption", "REFUELLING", TopRow(14, 60), kHeading.Sized(46)).icon = "gas-station";
  fuel.sliderGas = Bar(filling, "sliderFillGas", BottomRow(26, 28, 50), kGold, 10);

  const PopUpParts popUp = Notice(canvas, "objFullEnergy", "TANK FULL", "gas-station", Style::kCash,
                                  "All topped up. Have a good drive!");
  fuel.objFullEnergy = popUp.root.gameObject();
  fuel.rectFullEnergy = popUp.window;
  fuel.cvFullEnergy = popUp.group;
  TextButton(popUp.body, "CloseFullEnergy", "DRIVE ON", "steering", At(kBottom, {}, kButtonSize),
             Style::kPrimary, Call(fuel, &UILostGarCtrl::CloseFullEnergy))
      .BindKeys({"Escape"});
}

void BuildRepair(MenuController& mc, Node canvas) {
  using world::Repair;
  const PopUpParts popUp = Notice(canvas, "rePairCarCtrl", "CAR WRECKED", "wrench", Style::kDanger,
                                  "This car is going nowhere until it has been repaired.");
  auto& repair = popUp.root.gameObject().Add<world::RepairCarCtrl>();
  repair.rec = popUp.window;
  repair.canvas = popUp.group;
  repair.native = NativePanel(popUp.root, At(kBottom, {0, 70}, kNativePanelSize));
  // This offer has no close button, so here Escape does take the way to the garage: a wrecked car
  // is either repaired or left.
  LeaveButton(popUp.body, "GoBackGaraNoPhone", "GARAGE", "home",
              On(mc.garageReturn, &world::GarageReturn::GoBackGaraNoPhone))
      .BindKeys({"Escape"});
  PayButton(popUp.body, "RepairCarByCash", Repair::kPrice, On(mc.repair, &Repair::RepairCarByCash));
  AdButton(popUp.body, "RepairCar", "FREE", On(mc.repair, &Repair::RepairCar));
  mc.repair.rePairCarCtrl = repair;
}

}  // namespace

// The low-fuel warning goes under the HUD and the pop-ups under the canvas, yet one controller
// serves both. Its root is left on, since it carries that controller while the screens beneath it
// come and go.
void BuildServiceScreens(MenuController& mc, Node hud, Node canvas) {
  RectTransform& root = Group(canvas, "uiLostGas");
  auto& fuel = root.gameObject().Add<UILostGarCtrl>();
  mc.uiLostGas = fuel;
  BuildWarning(fuel, hud);
  BuildRescue(fuel, root);
  BuildStation(fuel, root);
  BuildRefuelling(fuel, root);
  // Added after the fuel screens, so that the black mask is drawn over them.
  fuel.cvBlackMask = Fader(root, "cvBlackMask", 0);
  BuildRepair(mc, canvas);
}

// The cover is what gets switched and faded, taking the sign along as its child; the sign's own
// rect is stored as well so that it can be moved or scaled apart from the cover.
void BuildNotEnoughCash(MenuController& mc, Node canvas) {
  Image& cover = Blocker(canvas, "notEnoughtCashObj", kNight.WithAlpha(0.4f));
  Image& sign = ButtonFace(cover, "sign", "NOT ENOUGH CASH", kCashIcon,
                           Around(kCenter, {}, {720, 130}), Style::kDanger);
  mc.repair.notEnoughtCashObj = cover.gameObject();
  mc.repair.popUpNotEnoughtCashRec = sign.rect();
  mc.repair.popUpNotEnoughtCashAlpha = Alpha(cover);
  cover.SetActive(false);
}

}  // namespace content
