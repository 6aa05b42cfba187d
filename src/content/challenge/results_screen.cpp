/*
 * Builds the win page and the loss page of a challenge's results under one hidden root. A single
 * FinishedParentCtrl on that root receives the widgets of both pages as objects, rectangles and
 * alpha groups, by which it can reveal them step by step. The buttons go past it and call the
 * controller's results or garage return directly. The prize amounts start unfilled.
 */
#include "content/ads/native_panel.h"
#include "content/challenge/challenge_screens.h"
#include "content/sounds/clips.h"
#include "world/challenge/finished_parent_ctrl.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;
using world::FinishedParentCtrl;

constexpr Vec2 kWindowSize{900, 720};
// The left button spans -390 to -20 and the right one 5 to 375, so 25 units part them and both fit
// in the 900 wide window.
const Placement kLeftButton = Around(kBottom, {-205, 90}, {370, 96});
const Placement kRightButton = Around(kBottom, {190, 90}, {370, 96});

/// A page of the results: its dimmed ground and its window, each behind a reveal.
Image& Page(Node root, const char* name, Ref<GameObject>& page, Ref<AnimDash>& window,
            Ref<AnimDash>& ground) {
  page = Group(root, name).gameObject();
  // The ground is built before the window, so that the window lies over the dimming. Each has a
  // reveal of its own, so they can move separately.
  ground = Reveal(page, "Ground", MoveFrom::right);
  Blocker(ground, "Dim");
  window = Reveal(page, "Reveal");
  Image& panel = Panel(window, "Window", Around(kCenter, {0, 70}, kWindowSize));
  Kerb(panel, At(kTopLeft, {48, -26}, {260, 20}));
  return panel;
}

/// Binds the three fields by which the results zoom a widget in.
void BindZoom(Node widget, Ref<GameObject>& object, Ref<RectTransform>& rect,
              Ref<CanvasGroup>& alpha) {
  object = *widget;
  rect = widget.rect();
  alpha = Alpha(widget);
}

// Gives back two handles: the amount's text through the reference, and the whole card as the
// result. `down` runs from the window's top edge to the card's centre.
GameObject& Line(Node window, const char* caption, float down, Ref<Text>& amount, const char* name,
                 Color ink) {
  Image& card = Card(window, caption, Around(kTop, {0, -down}, {740, 92}));
  Alpha(card);
  Label(card, "Caption", caption, Inside(36, 0, 300, 0), kCaption.Left().Sized(42).Colored(ink));
  amount = Price(card, name, Currency::kCash, At(kMidRight, {-36, 0}, {300, 60}), Align::kRight);
  return card.gameObject();
}

void BuildWin(FinishedParentCtrl& screen, world::Results& results) {
  Image& window = Page(screen, "win", screen.win, screen.winParent, screen.winBg);
  // The emblem covers 200 to 520 units below the window's top, where the three lines also lie, so
  // it has to be faded out through its alpha before they can be read.
  RectTransform& emblem = Group(window, "winIcon", Around(kCenter, {}, {320, 320}));
  Rays(emblem, Around(kCenter, {}, {660, 660}));
  Emblem(emblem, "Trophy", "trophy", Inside());
  screen.winIconRec = emblem;
  screen.winIconAlpha = Alpha(emblem);

  Text& completed = Label(window, "completed", "CHALLENGE COMPLETED!",
                          Around(kTop, {0, -120}, {820, 100}), kTitle.Sized(78).Colored(kGold));
  BindZoom(completed, screen.completedObj, screen.completedRec, screen.completedAlpha);
  // The cards are 92 high. Centres at 250 and 356 leave a gap of 14, while the total at 476 is set
  // apart by 28.
  screen.leagueObj = Line(window, "LEAGUE BONUS", 250, screen.leagueTxt, "leagueTxt", kMuted);
  screen.yourObj = Line(window, "YOUR EARNINGS", 356, screen.yourTxt, "yourTxt", kMuted);
  screen.totalObj = Line(window, "TOTAL", 476, screen.totalTxt, "totalTxt", kWhite);

  BindZoom(TextButton(window, "FinishedClaimAds", "BONUS AGAIN", kAdIcon, kLeftButton, Style::kAd,
                      [&results] { results.FinishedClaimAds(); }),
           screen.claimAdsObj, screen.claimAdsRec, screen.claimAdsAlpha);
  Button& next = TextButton(window, "FinishedContinue", "CONTINUE", "steering", kRightButton,
                            Style::kPrimary, [&results] { results.FinishedContinue(); });
  next.BindKeys({"Escape"});
  BindZoom(next, screen.continueObj, screen.continueRec, screen.continueAlpha);
}

// Takes the whole controller because its buttons call two parts of it, the results and the garage
// return.
void BuildLoss(FinishedParentCtrl& screen, world::MenuController& mc) {
  Image& window = Page(screen, "lose", screen.lose, screen.loseParent, screen.loseBg);
  // Both texts are children of the emblem, so they zoom and fade together with the flag.
  RectTransform& emblem = Group(window, "loseIcon", Around(kCenter, {0, 80}, {820, 460}));
  Emblem(emblem, "Flag", "flag", Around(kCenter, {0, 80}, {240, 240}), Style::kDanger);
  Label(emblem, "Failed", "CHALLENGE FAILED", BottomRow(56, 96), kTitle.Sized(78));
  Label(emblem, "Fee", "A RETRY TAKES THE ENTRY FEE AGAIN", BottomRow(10, 40), kSmall);
  screen.loseIconRec = emblem;
  screen.loseIconAlpha = Alpha(emblem);

  BindZoom(TextButton(window, "RetryButton", "RETRY", "replay", kRightButton, Style::kPrimary,
                      [&mc] { mc.results.RetryButton(); }),
           screen.retryObj, screen.retryRec, screen.retryAlpha);
  Button& leave = TextButton(window, "LeaveButton", "LEAVE", "exit-to-app", kLeftButton,
                             Style::kSecondary, [&mc] { mc.results.LeaveButton(); });
  leave.BindKeys({"Escape"});
  BindZoom(leave, screen.leaveObj, screen.leaveRec, screen.leaveAlpha);
  // Shares the left place with the leave button, so only one of the two can show at a time. Escape
  // is bound to leave, not to this one.
  BindZoom(TextButton(window, "GoBackGaraNoPhone", "GARAGE", "home", kLeftButton, Style::kSecondary,
                      [&mc] { mc.garageReturn.GoBackGaraNoPhone(); }),
           screen.homeObj, screen.homeRec, screen.homeAlpha);
}

}  // namespace

void BuildResultsScreen(world::MenuController& mc, Node canvas) {
  GameObject& root = Group(canvas, "FinishedParent").gameObject();
  FinishedParentCtrl& screen = root.Add<FinishedParentCtrl>();
  BuildWin(screen, mc.results);
  BuildLoss(screen, mc);
  // The native panel hangs on the root rather than on a page, so wins and losses share it.
  screen.native = NativePanel(root, At(kBottom, {0, 56}, kNativePanelSize));
  // The pages are not hidden one by one; switching off the root hides both, along with the native
  // panel.
  root.SetActive(false);

  mc.results.finishedParent = screen;
  mc.results.winClip = Clip(clips::kWin);
  mc.results.loseClip = Clip(clips::kLose);
}

}  // namespace content
