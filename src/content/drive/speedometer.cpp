/*
 * Builds the round speedometer with its ticks, gear buttons and labels, and keeps it moving. Each
 * frame Dial reads the player's car and sets the speed arc, the rev arc and the pointer, while the
 * labels are stored in the HUD for the game to fill. Arcs, ticks and pointer share one sweep of
 * 240 degrees about the top, which is what makes them agree.
 */
#include "content/drive/drive_screens.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace content {
namespace {

using namespace ui;

constexpr float kDialSize = 270;
constexpr float kSweep = 240;      // Degrees, evenly about the top.
constexpr float kFullScale = 320;  // km/h.
// Each step is 320 / 16 = 20 km/h, so the red ticks begin at 14 * 20 = 280 km/h.
constexpr int kTicks = 16;
constexpr int kFirstRedTick = 14;

/// Moves the dial's two arcs and its pointer.
class Dial : public Component {
 public:
  Ref<Image> speedArc;
  Ref<Image> revArc;
  Ref<Transform> pointer;

  void Update() override {
    const Vantor_CarControllerV3& car = world::Car();
    speedArc->SetFillAmount(car.speed / kFullScale);
    revArc->SetFillAmount(car.engineRPM / car.maxEngineRPM);
    // Reads the fill back from the speed arc, so it must come after the arc is set, and pointer
    // and arc cannot disagree. At 80 km/h the fill is 0.25 and the angle 240 * 0.25 = 60 degrees,
    // left of the top.
    pointer->SetLocalEulerAngles({0, 0, kSweep * (0.5f - speedArc->FillAmount())});
  }
};

Image& Arc(Node dial, const char* name, float inset, Sprite ring) {
  Image& arc = Picture(dial, name, Inside(inset), std::move(ring));
  arc.fill = Image::Fill::kRadial;
  arc.arcStart = -kSweep / 2;
  arc.arcDegrees = kSweep;
  return arc;
}

/// A mark `inset` from the rim, on an arm that turns about the dial's centre. Returns the arm.
RectTransform& Mark(Node dial, float inset, Vec2 size, Color color) {
  // The mark hangs from the top of the arm, so turning the arm carries it round the dial; turning
  // the mark itself would only spin it in place.
  RectTransform& arm = Group(dial, "arm");
  Picture(arm, "mark", At(kTop, {0, -inset}, size), Sprite::Box(1).Colored(color));
  return arm;
}

void GearButton(Node dial, const char* name, const char* icon, float x, Action action) {
  Tappable(Picture(dial, name, Around(kBottom, {x, 50}, Vec2(52)), Sprite::Icon(icon, kMuted)),
           std::move(action));
}

}  // namespace

void BuildSpeedometer(world::MenuController& mc, Node group) {
  // Between the car and the pedals, on a screen of any width.
  Image& face = Picture(group, "speedometer", Around({0.87f, 0}, {-330, 167}, Vec2(kDialSize)),
                        Sprite::Circle()
                            .Graded(kPanel.WithAlpha(0.82f), kNight.WithAlpha(0.82f))
                            .Outlined(kHairline, 2));
  Dial& dial = face.gameObject().Add<Dial>();
  Arc(face, "track", 9, Sprite::Ring(14).Colored(kHairline));
  dial.speedArc =
      Arc(face, "speedArc", 9, Sprite::Ring(14).Graded(kGold, kAccent, Sprite::Gradient::kAcross));
  dial.revArc = Arc(face, "revArc", 48, Sprite::Ring(4).Colored(kDiamond));
  for (int tick = 0; tick <= kTicks; ++tick) {
    const Vec2 size = tick % 2 == 0 ? Vec2(4, 15) : Vec2(2, 9);
    // The same formula as the pointer's: tick 0 stands at 120 degrees, tick 8 at the top and tick
    // 16 at -120. Tick 4, for 80 km/h, gets the pointer's 60 degrees.
    Mark(face, 28, size, tick >= kFirstRedTick ? kDanger : kMuted)
        .SetLocalEulerAngles({0, 0, kSweep * (0.5f - static_cast<float>(tick) / kTicks)});
  }
  dial.pointer = Mark(face, 3, {7, 42}, kWhite);

  mc.hud.speedLabel =
      Label(face, "speedLabel", "0", Around(kCenter, {-4, 12}, {160, 100}), kTitle.Sized(88));
  // Appended, not assigned, because the HUD keeps a list of unit labels.
  mc.hud.KMHLabels.push_back(
      Label(face, "speedUnitLabel", "", Around(kCenter, {0, -42}, {100, 30}), kSmall.Sized(24)));
  mc.hud.gearLabel = Label(face, "gearLabel", "1", Around(kBottom, {-2, 46}, {56, 60}),
                           kHeading.Sized(52).Colored(kAccentLight));
  GearButton(face, "GearDown", "chevron-down", -56,
             On(mc.controls, &world::DriveControls::GearDown));
  GearButton(face, "GearUp", "chevron-up", 56, On(mc.controls, &world::DriveControls::GearUp));
}

}  // namespace content
