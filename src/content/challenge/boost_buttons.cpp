/*
 * Builds the diamond boost buttons, the notices for extra time and double drift, and the parkour's
 * return button with its two advice plates, all on one canvas. Buttons, plates and notices are
 * hidden as soon as they are built, and references to them go into the controller's boosts and
 * progress, through which they can be shown and filled later. The click handlers hold references
 * to those two objects, so the controller has to outlive the canvas.
 */
#include "content/challenge/challenge_screens.h"
#include "world/menu_controller.h"
#include "world/small/widget_helpers.h"

namespace content {
namespace {

using namespace ui;

// The four boost buttons and the double drift notice share this place, so two of them shown at
// once would overlap.
const Placement kBoostPlace = Around(kMidRight, {-kMargin - 130, 120}, {260, 84});
// Centred 110 units from the boost's place; as both are 84 high, a gap of 26 stays between them.
const Placement kReturnPlace = Around(kMidRight, {-kMargin - 130, 230}, {260, 84});

/// A boost's button with its price in the corner. It starts hidden.
GameObject& Boost(world::Boosts& boosts, Node canvas, const char* name, const char* caption,
                  const char* icon, void (world::Boosts::*buy)()) {
  Button& button = TextButton(canvas, name, caption, icon, kBoostPlace, Style::kDiamond,
                              [&boosts, buy] { (boosts.*buy)(); });
  // One label is appended per call, so the list follows the order of the calls in
  // BuildBoostButtons.
  boosts.diamondPriceLabels.push_back(
      PriceTag(button, "Price", Currency::kDiamond, At(kBottomRight, {-12, -40}, {110, 44})));
  button.SetActive(false);
  return button.gameObject();
}

/// A line of advice that points at the return button. It starts hidden.
GameObject& Advice(Node canvas, const char* name, const char* text) {
  Text& label = Tag(canvas, name, text, At(kMidRight, {-kMargin - 290, 230}, {470, 56}));
  // The text's parent is the plate, which has to carry both the animation and the hiding, or it
  // would stay on screen without its text.
  GameObject& plate = *label.gameObject().Parent();
  OpenClose(plate, Entrance::kFromLeft);
  plate.SetActive(false);
  return plate;
}

void BuildReturn(world::CourseProgress& progress, Node canvas) {
  Button& button = TextButton(canvas, "ReturnParkour", "RETURN", "replay", kReturnPlace,
                              Style::kPrimary, [&progress] { progress.ReturnParkour(); });
  button.BindKeys({"R"});
  // Ping-pong runs the swell from 1 to 1.15 back again, so the button pulses instead of snapping
  // to 1 at each repeat.
  ScaleOnCue(button, 1, 1.15f, 0.35f).loop = Loop::kPingPong;
  button.SetActive(false);
  progress.returnParkourButton = button.gameObject();
  progress.returnParkourAdvisorParent =
      Advice(canvas, "returnParkourAdvisorParent", "BACK TO THE LAST CHECKPOINT");
  progress.tutorialReturn = Advice(canvas, "tutorialReturn", "TAP THIS IF YOU FALL OFF");
}

void BuildNotices(world::Boosts& boosts, Node canvas) {
  RectTransform& notice = Group(canvas, "extraTimeParent", Around(kCenter, {0, 180}, {900, 90}));
  // A pivot apart from its parent lets the text fade and rise while the parent keeps its place.
  RectTransform& pivot = Group(notice, "extraTimePivot");
  Alpha(pivot);
  FadeOnCue(pivot, 1, 0, 1.5f);
  MoveTweener& rise = pivot.gameObject().Add<MoveTweener>();
  rise.to = {0, 60, 0};
  rise.SetEnabled(false);
  boosts.extraTimeLabel =
      Label(pivot, "extraTimeLabel", "", Inside(), kTitle.Sized(60).Colored(kDiamond));
  boosts.extraTimePivot = pivot;
  boosts.extraTimeParent = notice.gameObject();
  notice.SetActive(false);

  Image& doubled = Panel(canvas, "doubleDriftParent", kBoostPlace);
  Label(doubled, "Caption", "DOUBLE DRIFT", TopRow(6, 40), kCaption.Sized(32).Colored(kDiamond));
  Image& bar = Bar(doubled, "doubleDriftSlider", BottomRow(14, 18, 24), kDiamond);
  boosts.doubleDriftSlider = doubled.gameObject().Add<world::SliderDecreaseValueOverTime>();
  boosts.doubleDriftSlider->slider = bar;
  boosts.doubleDriftParent = doubled.gameObject();
  doubled.SetActive(false);
}

}  // namespace

void BuildBoostButtons(world::MenuController& mc, Node canvas) {
  using world::Boosts;
  Boosts& boosts = mc.boosts;
  boosts.extraTimeTrialButton =
      Boost(boosts, canvas, "ExtraTime", "TIME", "timer", &Boosts::ExtraTime);
  // Only this boost shows an amount of time. The price tag ends 122 units from the button's right
  // edge and this label starts at 128, so 6 units part them.
  boosts.extraTimeTimeLabel =
      Label(boosts.extraTimeTrialButton, "extraTimeTimeLabel", "",
            At(kBottomRight, {-128, -40}, {110, 44}), kCaption.Sized(34).Right().Shadowed());
  boosts.extraTimeSmashButton =
      Boost(boosts, canvas, "ExtraTimeSmash", "TIME", "timer", &Boosts::ExtraTimeSmash);
  boosts.nextCheckpointParkourButton = Boost(boosts, canvas, "NextParkourCheckpoint", "SKIP",
                                             "skip-next", &Boosts::NextParkourCheckpoint);
  boosts.doubleDriftButton =
      Boost(boosts, canvas, "DoubleDrift", "DOUBLE", "fire", &Boosts::DoubleDrift);
  BuildNotices(boosts, canvas);
  BuildReturn(mc.progress, canvas);
}

}  // namespace content
