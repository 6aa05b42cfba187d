/*
 * Builds the controls that the player holds while driving: pedals, drift button, nitro and three
 * ways of steering, all under one group. HeldControl joins a picture, the component that reacts to
 * it and its keys. The builders leave references to what they make in the controller's `controls`
 * and `hud`, through which the rest of the game reaches them. The ways of steering are built side
 * by side, each under a root object of its own.
 */
#include "content/drive/drive_screens.h"
#include "world/hud/pedals.h"
#include "world/hud/steering.h"
#include "world/menu_controller.h"
#include "world/small/car_effects.h"

namespace content {
namespace {

using namespace ui;
using world::DriveControls;

constexpr float kRim = 6;
constexpr float kNitroArc = 108;  // Degrees of each of the three bars.

/// Dark with a white rim, so that it reads over sand and over night even while it is faint.
Sprite Rimmed(Sprite shape) {
  return shape.Graded(kPanel, kNight).Outlined(kWhite, kRim);
}

// Puts the control on the picture's own object, so that the face which is drawn is also the one
// that is held. `Held` needs an `image` that takes the result of `Alpha`, and `BindKeys`.
template <class Held>
Held& HeldControl(Node parent, const char* name, const Placement& place, Sprite look,
                  std::initializer_list<std::string_view> keys) {
  Image& face = Picture(parent, name, place, std::move(look));
  Held& control = face.gameObject().Add<Held>();
  control.image = Alpha(face);
  control.BindKeys(keys);
  return control;
}

void AddTreads(Node pedal, int count, Color color) {
  // The offsets run 30, 64, 98, 132 and 166 for the five treads of the gas pedal; the brake's two
  // stop at 64.
  for (int tread = 0; tread < count; ++tread) {
    Picture(pedal, "tread", TopRow(30 + 34.0f * static_cast<float>(tread), 14, 28),
            Sprite::Box(7).Colored(color));
  }
}

void BuildPedals(DriveControls& controls, Node group) {
  const Sprite pedal = Rimmed(Sprite::Box(26));
  controls.gasButton = HeldControl<world::GasButton>(
      group, "gasButton", At(kBottomRight, {-kMargin, kMargin}, {140, 270}), pedal, {"Up", "W"});
  // A puff as the pedal goes down; the car is searched for its exhaust only then.
  controls.gasButton->onPress = [](bool pressed) {
    // Read when the pedal moves and not captured while building, so the puff comes from the car of
    // that moment. The manager must have a car by then.
    const GameObject& car = *TheManager.carObject;
    if (!pressed) {
      return;
    }
    const Ref<world::ExhaustParticleSpawner> exhaust =
        car.GetInChildren<world::ExhaustParticleSpawner>();
    // A car without a spawner gives no puff, and the pedal works as before.
    if (exhaust) {
      exhaust->SpawnParticle();
    }
  };
  AddTreads(controls.gasButton, 5, kWhite);
  Label(controls.gasButton, "caption", "GAS", BottomRow(18, 46));

  auto& brake = HeldControl<world::BrakeButton>(
      group, "BrakeButton", At(kBottomRight, {-196, kMargin}, {170, 170}), pedal, {"Down", "S"});
  AddTreads(brake, 2, kWhite);
  Label(brake, "caption", "BRAKE", BottomRow(18, 46));

  // Centred over the brake: that starts 196 from the right edge and is 170 wide, so its middle is
  // at 196 + 85 = 281.
  controls.handBrakeButton = HeldControl<world::HandBrakeButton>(
      group, "handBrakeButton", Around(kBottomRight, {-281, 296}, Vec2(140)),
      Rimmed(Sprite::Circle()), {"Space"});
  Label(controls.handBrakeButton, "caption", "DRIFT", Inside(18));
}

// The button sits in a pivot of its own inside the parent. The hud keeps the parent and the
// controls keep the pivot, so either can be changed without the other.
void BuildNitro(world::MenuController& mc, Node group) {
  RectTransform& parent = Group(group, "nosParent", Around(kBottomLeft, {130, 400}, Vec2(150)));
  RectTransform& pivot = Group(parent, "nosPivot");
  mc.hud.nosParent = parent.gameObject();
  mc.controls.nosPivot = pivot;
  Image& face =
      Picture(pivot, "NOSButton", Inside(),
              Sprite::Circle().Colored(kNight.WithAlpha(0.72f)).WithIcon("fire", kDiamond, 0.52f));
  auto& button = face.gameObject().Add<world::NOSButton>();
  button.pressedScale = 0.92f;
  button.BindKeys({"LeftShift"});

  // Makes one of three arcs that share a ring. They start 120 degrees apart and span 108, which
  // leaves gaps of 12: from -54 to 54, from 66 to 174 and from 186 to 294. A change to kNitroArc
  // needs new starts to keep the gaps even and the first arc centred on zero.
  const auto bar = [&](const char* name, float start) -> Image& {
    Image& arc = Picture(face, name, Inside(7), Sprite::Ring(12).Colored(kDiamond));
    arc.fill = Image::Fill::kRadial;
    arc.arcStart = start;
    arc.arcDegrees = kNitroArc;
    return arc;
  };
  // Added before the bars, so that they are drawn over it and it shows where they are not filled.
  Picture(face, "track", Inside(7), Sprite::Ring(12).Colored(kHairline));
  mc.hud.nosTankRate = bar("nosTankRate", -54);
  mc.hud.nosTankRateTwo = bar("nosTankRateTwo", 66);
  mc.hud.nosTankRateThree = bar("nosTankRateThree", 186);
}

void BuildArrows(DriveControls& controls, Node group) {
  using world::ArrowsControlButton;
  RectTransform& arrows = Group(group, "controllerArrows");
  controls.controllerArrows = arrows.gameObject();
  const Sprite face = Rimmed(Sprite::Circle());
  controls.leftButton = HeldControl<ArrowsControlButton>(
      arrows, "leftButton", At(kBottomLeft, {kMargin, 48}, Vec2(190)),
      face.WithIcon("chevron-left", kWhite, 0.85f), {"Left", "A"});
  // Both arrows have the same type; this flag and `right` below are what tells them apart.
  controls.leftButton->left = true;
  controls.rightButton = HeldControl<ArrowsControlButton>(
      arrows, "rightButton", At(kBottomLeft, {250, 48}, Vec2(190)),
      face.WithIcon("chevron-right", kWhite, 0.85f), {"Right", "D"});
  controls.rightButton->right = true;
}

void BuildWheel(DriveControls& controls, Node group) {
  RectTransform& scheme = Group(group, "controllerSteering");
  controls.controllerSteering = scheme.gameObject();
  Alpha(scheme).alpha = 0.8f;
  RectTransform& wheel =
      Group(scheme, "steeringWheelController", Around(kBottomLeft, {230, 196}, Vec2(330)));
  controls.steeringWheelController = wheel.gameObject().Add<world::SteeringWheel>();
  const Sprite spoke = Sprite::Box(6).Colored(kMuted);
  // The parts are children of the object with the SteeringWheel, so they follow it as one. The
  // spokes reach 140 from the centre, while the rim's inner edge is at 165 - 40 = 125, so their
  // ends are hidden under the rim, which is added later.
  Picture(wheel, "spokes", Around(kCenter, {}, {280, 38}), spoke);
  Picture(wheel, "spoke", Around(kCenter, {0, -70}, {38, 140}), spoke);
  Picture(wheel, "rim", Inside(), Sprite::Ring(40).Colored(kPanel));
  Picture(wheel, "edge", Inside(), Sprite::Ring(4).Colored(kWhite));
  Picture(wheel, "stripe", At(kTop, {0, -4}, {20, 36}), Sprite::Box().Colored(kAccent));
  Picture(wheel, "hub", Around(kCenter, {}, Vec2(100)),
          Sprite::Circle().Colored(kPanel).Outlined(kAccent, kRim));
}

void BuildTilt(DriveControls& controls, Node group) {
  RectTransform& hint =
      Group(group, "controllerAccelerometer", At(kBottomLeft, {40, 48}, {190, 130}));
  controls.controllerAccelerometer = hint.gameObject();
  // Sits on the same object as the hint, so switching `controllerAccelerometer` switches both.
  hint.gameObject().Add<world::AccelerometerInputSetter>();
  Alpha(hint).alpha = 0.6f;
  Icon(hint, "screen-rotation", At(kTop, {}, Vec2(84)));
  Label(hint, "caption", "TILT TO STEER", BottomRow(0, 36), kSmall.Colored(kWhite).Shadowed());
}

}  // namespace

void BuildDriveControls(world::MenuController& mc, Node group) {
  BuildPedals(mc.controls, group);
  BuildArrows(mc.controls, group);
  BuildWheel(mc.controls, group);
  BuildTilt(mc.controls, group);
  BuildNitro(mc, group);
}

}  // namespace content
