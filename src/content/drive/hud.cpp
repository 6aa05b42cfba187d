/*
 * Lays out the hud as four full-size groups that slide off towards the four sides of the screen,
 * and fills them with controls, gauges, views, keys and the wallet. BuildHud creates the component
 * and its groups first, because the builders after it use the groups as parents. What the game has
 * to update later is stored in the controller's `hud`, `controls` and `course`. The keys act on
 * the controller's concerns, while a tap on a gauge goes to the GamePlayManager.
 */
#include "content/drive/drive_screens.h"
#include "world/game_play_manager.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;
using world::MenuController;

constexpr float kAway = 600;  // Canvas units by which the game slides a group.
constexpr float kGaugeSize = 108;
constexpr float kGaugeBand = 11;
constexpr Vec2 kKeySize{100, 76};
constexpr Vec2 kSmallKeySize{84, 58};

// `direction` is a unit step towards the side where the group leaves: {0, -1} gives an away
// position of {0, -600}.
RectTransform& SlidingGroup(Node root, const char* name, Vec2 direction) {
  RectTransform& group = SlideIn(root, name, Inside(), {}, direction * kAway);
  // Puts the group in its shown place from the start, wherever SlideIn has left it.
  group.SetAnchoredPosition({});
  return group;
}

Sprite GaugeSprite(Color color) {
  return Sprite::Ring(kGaugeBand).Colored(color);
}

/// A round gauge that calls for help when it is tapped. Returns the ring to fill.
Image& Gauge(Node parent, const char* name, Vec2 centre, Color color) {
  Image& plate = Picture(parent, "CallRePairCar", Around(kTopLeft, centre, Vec2(kGaugeSize)),
                         Sprite::Circle().Colored(kNight.WithAlpha(0.72f)));
  // The manager is looked up at the tap, so it need not exist yet while the hud is built.
  Tappable(plate, [] { world::GamePlayManager::Instance->CallRePairCar(); });
  // Has the same inset and band as the ring over it, so it shows exactly where the ring is not
  // filled.
  Picture(plate, "track", Inside(6), GaugeSprite(kHairline));
  Image& ring = Picture(plate, name, Inside(6), GaugeSprite(color));
  ring.fill = Image::Fill::kRadial;
  return ring;
}

void BuildGauges(world::Hud& hud, Node group) {
  hud.sliderHp = Gauge(group, "sliderHp", {352, -88}, kCash);
  // Gauge returns the ring, whose parent is the round plate. Icon, text and animator go on the
  // plate, so the clip below makes the whole gauge jump to 1.3 times its size and settle back.
  const Node health = hud.sliderHp->transform().Parent();
  Icon(health, "wrench", Around(kCenter, {0, 19}, Vec2(30)), kMuted);
  hud.rePairHp =
      Label(health, "rePairHp", "", Around(kCenter, {-2, -13}, {66, 38}), kCaption.Sized(34));
  hud.animHpCar = health->Add<Animator>();
  hud.animHpCar->defaultClip = "Play";
  hud.animHpCar->Clip("Play").Scale(health.rect(), Vec3(1.3f), Vec3(1), 0, 0.35f);

  // Its centre is 120 below that of the health gauge; at a size of 108 this leaves a gap of 12.
  hud.sliderGas = Gauge(group, "sliderGas", {352, -208}, kGold);
  // The order counts for whoever picks by index: danger first, then the gold that the gauge starts
  // with.
  hud.sprSliderGas = {GaugeSprite(kDanger), GaugeSprite(kGold)};
  const Ref<Image> pump =
      Icon(hud.sliderGas->transform().Parent(), "gas-station", Around(kCenter, {2, 0}, Vec2(52)));
  const Ref<Animator> blink = pump->gameObject().Add<Animator>();
  hud.animIconGas = blink;
  // Each clip makes itself the one to go on with when the screen comes back from a pause.
  blink->Clip("IconBlink")
      .Event(0, [blink] { blink->defaultClip = "IconBlink"; })
      .Track(0, 0.6f, Ease::kInQuad, [pump](float t) { pump->color = Mix(kDanger, kWhite, t); })
      .Then("IconBlink");
  // Sets the colour outright, since the blinking may be cut off while the icon is still partly
  // red.
  blink->Clip("IconIdle").Event(0, [blink, pump] {
    blink->defaultClip = "IconIdle";
    pump->color = kWhite;
  });
}

/// The rows of buttons under the wallet.
GameObject& BuildKeys(MenuController& mc, Node group) {
  using world::Cameras;
  RectTransform& keys = Group(group, "keys");
  // Places count from the right edge, 98 units apart, so key 3 lies 294 to the left of key 0.
  const auto key = [&](int fromRight, const char* name, const char* icon, const char* keyName,
                       Action action) -> Button& {
    const Vec2 offset{-kMargin - 12 - 98.0f * static_cast<float>(fromRight), -102};
    Button& button = IconButton(keys, name, icon, At(kTopRight, offset, kKeySize),
                                Style::kSecondary, std::move(action));
    button.BindKeys({keyName});
    return button;
  };
  key(0, "PauseGame", "pause", "Escape", On(mc.pause, &world::Pause::PauseGame));
  key(1, "ChangeCamera", "camera-switch", "C", On(mc.cameras, &Cameras::ChangeCamera));
  Button& lights = key(2, "HeadLightsButton", "lightbulb", "L",
                       On(mc.controls, &world::DriveControls::HeadLightsButton));
  mc.controls.headLightButton = lights.Get<Image>();
  mc.controls.headlightsOnObject =
      Picture(lights, "headlightsOnObject", BottomRow(4, 5, 26), Sprite::Box(2).Colored(kGold))
          .gameObject();
  // Of this row, the reset button alone has its whole object kept, so that it can be shown or
  // hidden by itself.
  mc.course.resetCarButton =
      key(3, "ResetCar", "backup-restore", "R", On(mc.recovery, &world::Recovery::ResetCar))
          .gameObject();

  // Makes an action from a method of Cameras. It holds a reference to the cameras and not to
  // anything local, as it runs long after this function has returned.
  const auto view = [&cameras = mc.cameras](void (Cameras::*use)()) {
    return [&cameras, use] {
      (cameras.*use)();
      // Set after the call, so that this number stands whatever the call did to it.
      cameras.currentCameraModeNumber = 1;  // The camera button then leads back to the chase.
    };
  };
  IconButton(keys, "UseCinematicCamera", "movie", At(kTopRight, {-62, -186}, kSmallKeySize),
             Style::kSecondary, view(&Cameras::UseCinematicCamera));
  IconButton(keys, "UseInsideCamera", "seat-recline-normal",
             At(kTopRight, {-146, -186}, kSmallKeySize), Style::kSecondary,
             view(&Cameras::UseInsideCamera));
  return keys.gameObject();
}

}  // namespace

void BuildHud(MenuController& mc, Node canvas) {
  auto& hud = Group(canvas, "gamePlayParent").gameObject().Add<world::GamePlayParentCtrl>();
  hud.menuCtrl = mc;
  mc.gamePlayParent = hud;
  mc.hud.freeroamParent = Group(hud, "freeroamParent").gameObject();
  hud.controllerButton = SlidingGroup(hud, "controllerButton", {0, -1});
  hud.performanceParent = SlidingGroup(hud, "performanceParent", {0, 1});
  hud.leftTop = SlidingGroup(hud, "leftTop", {-1, 0});
  hud.rightTop = SlidingGroup(hud, "rightTop", {1, 0});

  // A group inside the sliding one, so that the controls can be switched off without touching the
  // slide.
  RectTransform& controls = Group(hud.controllerButton, "controls");
  BuildSpeedometer(mc, controls);
  BuildDriveControls(mc, controls);
  BuildGauges(mc.hud, hud.performanceParent);
  // The map goes to the left group, while the mirror leaves upwards together with the gauges.
  BuildViews(mc, hud.leftTop, hud.performanceParent);
  const WalletLabels wallet = Wallet(hud.rightTop, "cashText", "diamondText",
                                     At(kTopRight, {-kMargin, -kMargin}, {400, 60}));
  mc.hud.cashText = wallet.cash;
  mc.hud.diamondText = wallet.diamond;
  // Gauges, views and wallet are outside both of these objects, so hiding the listed ones leaves
  // them on the screen.
  mc.controls.allGamePlayButtons = {controls.gameObject(), BuildKeys(mc, hud.rightTop)};
}

}  // namespace content
