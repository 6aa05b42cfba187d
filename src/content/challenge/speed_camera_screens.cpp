/*
 * Builds the two outcomes of passing a speed camera, the captured speed with its reward and the
 * too slow notice, and the flash over them. Speed lays out each number and also hands its unit
 * label to the HUD's list, so that the units can be changed together with the others there. The
 * screens and their changing labels are stored in the controller's speed cameras, which the
 * buttons call back into.
 */
#include "content/challenge/challenge_screens.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;

/// A caption over a speed with its unit. Returns the number.
Text& Speed(world::MenuController& mc, Node parent, const char* caption, std::string name,
            Color ink) {
  Label(parent, "Caption", caption, TopRow(0, 32), kSmall);
  // The unit starts empty and is reached only through this list. Its box spans 60 to 150 units
  // right of the middle and the number's ends at 50, so they fill a 300 wide parent without
  // touching.
  mc.hud.KMHLabels.push_back(
      Label(parent, "Unit", "", At(kBottom, {105, 10}, {90, 44}), kCaption.Left().Colored(kMuted)));
  return Label(parent, std::move(name), "", At(kBottom, {-45, 0}, {190, 100}),
               kTitle.Right().Colored(ink));
}

/// The corner marks of a viewfinder.
void Viewfinder(Node parent) {
  constexpr float kInset = 70;
  constexpr float kArm = 130;
  constexpr float kStroke = 8;
  for (const Vec2 corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
    // Turns each corner into a step towards the middle: the top left at (0, 1) gives (70, -70),
    // the bottom right at (1, 0) gives (-70, 70). Both bars start from that point and run inwards,
    // so they form an L.
    const Vec2 offset = (kCenter - corner) * 2.0f * kInset;
    Picture(parent, "Mark", At(corner, offset, {kArm, kStroke}), Sprite::Box());
    Picture(parent, "Mark", At(corner, offset, {kStroke, kArm}), Sprite::Box());
  }
}

void BuildCapture(world::MenuController& mc, Node canvas) {
  world::SpeedCameras& cameras = mc.speedCameras;
  Image& root = Blocker(canvas, "speedCapturedParent", kClear);
  Alpha(root);
  FadeOnCue(root, 0, 1, 0.4f);
  Viewfinder(root);
  Heading(root, "Title", "SPEED CAPTURED!", "camera", At(kTop, {0, -90}, {620, 96}));

  // Along the 1180 wide panel, the speed takes 20 to 320, the cash 320 to 560, the ad button 576
  // to 826 and the continue button 849 to 1144.
  Image& panel = Panel(root, "Panel", At(kBottom, {0, 60}, {1180, 190}));
  cameras.speedCapturedSpeedLabel =
      Speed(mc, Group(panel, "Speed", At(kMidLeft, {20, 0}, {300, 140})), "YOUR SPEED",
            "speedCapturedSpeedLabel", kGold);
  cameras.speedCamCapturedCashLabel =
      Price(panel, "speedCamCapturedCashLabel", Currency::kCash, At(kMidLeft, {320, 0}, {240, 66}));
  TextButton(panel, "ClaimAdsCapturedSpeed", "DOUBLE", kAdIcon, At(kMidRight, {-354, 0}, {250, 96}),
             Style::kAd, [&cameras] { cameras.ClaimAdsCapturedSpeed(); });
  TextButton(panel, "ContinueCapturedSpeed", "CONTINUE", "steering",
             At(kMidRight, {-36, 0}, {295, 96}), Style::kPrimary,
             [&cameras] { cameras.ContinueCapturedSpeed(); })
      .BindKeys({"Escape"});
  root.SetActive(false);
  cameras.speedCapturedParent = root.gameObject();
}

void BuildTooSlow(world::MenuController& mc, Node canvas) {
  world::SpeedCameras& cameras = mc.speedCameras;
  Image& panel = Panel(canvas, "tooSlowParent", Around(kCenter, {0, 170}, {700, 260}));
  // Starts fully transparent as well as inactive, so activating the panel is not enough; its alpha
  // has to be raised too.
  Alpha(panel).alpha = 0;
  Label(panel, "Title", "TOO SLOW!", TopRow(16, 70), kHeading.Sized(64).Colored(kDanger));
  cameras.tooSlowRequiredSpeedLabel =
      Speed(mc, Group(panel, "Required", Around(kBottom, {-160, 90}, {300, 140})), "REQUIRED",
            "tooSlowRequiredSpeedLabel", kWhite);
  // The driver's speed has its own pivot and alpha, so it can appear after the required speed,
  // which has neither.
  RectTransform& captured =
      Group(panel, "tooSlowCapturedPivot", Around(kBottom, {160, 90}, {300, 140}));
  Alpha(captured);
  cameras.tooSlowCapturedPivot = captured;
  cameras.tooSlowCapturedSpeedLabel =
      Speed(mc, captured, "YOUR SPEED", "tooSlowCapturedSpeedLabel", kDanger);
  panel.SetActive(false);
  cameras.tooSlowParent = panel.gameObject();
}

}  // namespace

void BuildSpeedCameraScreens(world::MenuController& mc, Node canvas) {
  BuildCapture(mc, canvas);
  BuildTooSlow(mc, canvas);
  // Added last, so that it covers both screens on this canvas.
  Image& flash = Picture(canvas, "flash", Inside(), Sprite::Box());
  // The end of the fade calls DisableFlash through the controller, so a faded flash need not stay
  // active over the screen.
  FadeOnCue(flash, 0.9f, 0, 0.35f).onFinished = [&mc] { mc.speedCameras.DisableFlash(); };
  flash.SetActive(false);
  mc.speedCameras.flash = flash.gameObject();
}

}  // namespace content
