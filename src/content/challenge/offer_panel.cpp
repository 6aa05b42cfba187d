/*
 * Builds the panel that slides in from the right to offer a challenge, with its badge, title,
 * prize and two answers. The parts that change are stored in the controller's offer, and both
 * buttons call back into it, so it has to outlive the panel.
 */
#include "content/challenge/challenge_screens.h"
#include "world/challenge/markers.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;

// Canvas units above the middle: low enough to clear the view buttons under the top bar's right
// end, and high enough to clear the drift button.
constexpr float kOfferRaise = 60;

Sprite Badge(const char* icon, Color top, Color bottom) {
  return Sprite::Circle().Graded(top, bottom).Outlined(kWhite.WithAlpha(0.5f), 3).WithIcon(icon);
}

}  // namespace

void BuildOfferPanel(world::MenuController& mc, Node canvas) {
  world::Offer& offer = mc.offer;
  // The second offset, 1000 units to the right, is more than the panel's width of 660, so the
  // panel can leave the screen completely.
  RectTransform& slide =
      SlideIn(canvas, "eventTriggerParent", At(kMidRight, {-kMargin, kOfferRaise}, {660, 440}),
              {0, 0}, {1000, 0});
  offer.eventTriggerParent = slide;
  Image& panel = Panel(slide, "Panel", Inside());
  // Keeps a touch on the panel from reaching what lies behind it.
  panel.blocksTouches = true;

  offer.eventTimer = Badge("timer", Color::Hex(0x2fd0f5), Color::Hex(0x1566d8));
  offer.eventParkua = Badge("terrain", Color::Hex(0xb48cff), Color::Hex(0x6a2fd8));
  offer.eventDriff = Badge("steering", Color::Hex(0x58e06a), Color::Hex(0x12925a));
  // The picture starts without a sprite; one of the three badges above has to be set before it
  // shows anything.
  Image& badge = Picture(panel, "eventImage", Around(kTopLeft, {140, -125}, {170, 170}), {});
  offer.eventImage = badge;
  Animator& pop = badge.gameObject().Add<Animator>();
  // The ease overshoots its target by about a tenth of the way, so the badge shrinks from 1.3 to
  // about 0.97 and then settles at 1.
  pop.Clip("Open").Scale(badge.transform(), Vec3(1.3f), Vec3(1), 0, 0.35f, Ease::kOutBack);
  offer.eventPopUpAnim = pop;

  Label(panel, "Kind", "NEW CHALLENGE", At(kTopLeft, {256, -34}, {360, 34}), kSmall.Left());
  offer.eventTitleLabel = Label(panel, "eventTitleLabel", "", At(kTopLeft, {252, -64}, {370, 80}),
                                kHeading.Left().Sized(70));
  offer.acceptWinCashLabel = Price(panel, "acceptWinCashLabel", Currency::kCash,
                                   At(kTopLeft, {252, -150}, {370, 60}), Align::kLeft);
  offer.autoAcceptText =
      Label(panel, "autoAcceptText", "", TopRow(236, 40, 40), kSmall.Colored(kGold));

  TextButton(panel, "CancelEventTrigger", "REJECT", "close", At(kBottomLeft, {30, 36}, {270, 96}),
             Style::kSecondary, [&offer] { offer.CancelEventTrigger(); })
      .BindKeys({"Escape"});
  // In the 660 wide panel, reject spans 30 to 300 and accept 300 to 610, so neither can grow
  // towards the other without an overlap.
  Button& accept = TextButton(panel, "ButtonStartEvent", "ACCEPT", "flag-checkered",
                              At(kBottomRight, {-50, 36}, {310, 96}), Style::kPrimary,
                              [&offer] { offer.ButtonStartEvent(); });

  // Notes the panel's parts, for whoever edits the scene; the offer shows no cups or time.
  panel.gameObject().Add<world::EventMenuKeeper>();
  auto& keeper = panel.gameObject().Add<world::StartEventMenuKeeper>();
  // These copy references from the offer, so the offer's fields have to be filled before this
  // point.
  keeper.title = offer.eventTitleLabel;
  keeper.cashRewardLabel = offer.acceptWinCashLabel;
  keeper.titleIcon = offer.eventImage;
  keeper.startButton = accept;
}

}  // namespace content
