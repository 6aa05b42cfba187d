/*
 * Runs the results panel as a series of short steps whose timing is left to the caller. OpenWin or
 * OpenLose comes first and resets the page through OpenPage; the lines and buttons that they hide
 * are then brought in one by one, mostly through Present. Close plays the closing animations of
 * the page that is showing and switches the panel off afterwards.
 */
#include "world/challenge/finished_parent_ctrl.h"

#include "core/ad_calls.h"

namespace world {
namespace {

constexpr float kStartScale = 2;

// Seconds.
constexpr float kQuickZoom = 0.2f;
constexpr float kSlowZoom = 0.5f;
constexpr float kEmblemAt = 0.5f;
constexpr float kEmblemGoneAt = 1.5f;
constexpr float kNativeAt = 0.5f;
constexpr float kClosing = 0.5f;

Tween Present(Ref<GameObject> object, Transform& rect, CanvasGroup& group,
              float seconds = kQuickZoom) {
  Show(object);
  return ZoomIn(rect, group, kStartScale, seconds);
}

}  // namespace

void FinishedParentCtrl::OpenWin() {
  OpenPage(true);
  Hide(completedObj, totalObj, yourObj, leagueObj, continueObj);
  // The claim button is not hidden like the others but made transparent at its starting scale,
  // until ShowWinButtons zooms it in.
  SetZoom(*claimAdsRec, *claimAdsAlpha, kStartScale, 0);
  Present(win, *winIconRec, *winIconAlpha).SetDelay(kEmblemAt);
  // The emblem zooms in from 0.5 to 0.7 seconds and fades from 1.5 to 1.7, which leaves the space
  // to the completed line.
  UiTweens::Fade(*winIconAlpha, 0, kQuickZoom).SetDelay(kEmblemGoneAt);
}

void FinishedParentCtrl::OpenLose() {
  OpenPage(false);
  Hide(leaveObj, retryObj, homeObj);
  Present(lose, *loseIconRec, *loseIconAlpha).SetDelay(kEmblemAt);
}

void FinishedParentCtrl::OpenPage(bool won) {
  // Drops a Disable still waiting from an earlier Close, which would switch off the panel just
  // reopened, and any count still running.
  StopAllRoutines();
  SetShown(win, won);
  SetShown(lose, !won);
  (won ? winParent : loseParent)->OpenAnim();
  (won ? winBg : loseBg)->OpenAnim();
  StartRoutine(OpenNative());
}

void FinishedParentCtrl::ShowCompleted() {
  Present(completedObj, *completedRec, *completedAlpha);
}

void FinishedParentCtrl::OpenPlus(int to, Ref<Text> text, Ref<GameObject> line) {
  Present(line, line->transform(), *line->Get<CanvasGroup>());
  StartRoutine(Plus(to, text));
}

Routine FinishedParentCtrl::Plus(int to, Ref<Text> text) {
  // At once, so that the line does not zoom in with the last challenge's figure.
  text->text = "0";
  co_await WaitRealSeconds(kQuickZoom);
  const double began = Time::Real();
  // Counting takes one real second whatever the amount: for 500, a quarter of a second in shows
  // 125. The cap at 1.0 makes the last figure exactly `to`. With 0 or less the loop never runs and
  // the text stays at 0.
  for (int shown = 0; shown < to;) {
    co_await NextFrame();
    shown = static_cast<int>(to * std::min(Time::Real() - began, 1.0));
    text->text = std::to_string(shown);
  }
}

void FinishedParentCtrl::ShowWinButtons() {
  Present(continueObj, *continueRec, *continueAlpha, kSlowZoom);
  Present(claimAdsObj, *claimAdsRec, *claimAdsAlpha, kSlowZoom);
}

void FinishedParentCtrl::ShowLossButtons(bool inSeries) {
  Present(retryObj, *retryRec, *retryAlpha);
  if (inSeries) {
    Present(homeObj, *homeRec, *homeAlpha);
  } else {
    Present(leaveObj, *leaveRec, *leaveAlpha);
  }
}

Routine FinishedParentCtrl::OpenNative() {
  co_await WaitSeconds(kNativeAt);
  ShowNativeAd(native);
}

void FinishedParentCtrl::Close() {
  const bool won = IsShown(win);
  (won ? winParent : loseParent)->CloseAnim();
  (won ? winBg : loseBg)->CloseAnim();
  StartRoutine(Disable());
}

Routine FinishedParentCtrl::Disable() {
  co_await WaitRealSeconds(kClosing);
  SetActive(false);
}

}  // namespace world
