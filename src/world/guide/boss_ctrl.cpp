/*
 * Slides a figure and a title in, lets the boss talk, and slides them out again. A plain talk ends
 * on a timer; an event talk starts behind a cover with its own camera, and the end of
 * `MoveCamToCheckPoint`'s flight closes it. Both endings run `DisableTutorial`, `CloseAnim` and
 * `Disable` in turn. The handbrake and the block on gifts set by `OpenAnim` hold until `Disable`,
 * after the figure has left.
 */
#include "world/guide/boss_ctrl.h"

#include "platform/tween/animator.h"
#include "rewards/gift_ctrl.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

struct Talk {
  const char* title;
  const char* speech;
};

/// In the order of `BossStart`.
constexpr std::array<Talk, 8> kTalks = {{
    {"CITY", "Explore all cities."},
    {"URBAN", "Go around the city, find mission and complete it."},
    {"DESERT", "Experience the sun and sand in the desert."},
    {"GARA", "You can return to the garage from here."},
    {"PARKOUR CHALLENGE", "Overcome all obstacles."},
    {"TIME TRIAL", "Go through the checkpoints in the shortest time."},
    {"DRIFT-X", "Drift through the checkpoint."},
    {"PARKING", "Complete the underground parking challenge."},
}};

constexpr float kTitleAwayX = 3000;
constexpr float kTitleX = 25;
constexpr Vec2 kFigureAway{-500, -200};
constexpr float kFigureX = 200;

// Seconds.
constexpr float kTitleSlide = 0.5f;
constexpr float kFigureSlide = 0.3f;
constexpr float kTalk = 2;
constexpr float kRevealAt = 1;
constexpr float kFlightAt = 2;
constexpr float kFlight = 2;
constexpr float kCoverAt = 3.5f;
constexpr float kCover = 0.5f;

constexpr float kFlightTurn = -160;    // Degrees.
constexpr float kFlightHeight = 1.5f;  // Metres, in the world.

Tween Slide(RectTransform& rect, float x, float seconds) {
  // Opening and closing move the same rects, so a new slide takes over from one still under way.
  return UiTweens::AnchorX(rect, x, seconds).SetEase(Ease::kInOutBack).Replacing("slide");
}

Tween Fade(CanvasGroup& group, float alpha, float seconds, float delay) {
  // Nothing is replaced here, because `MoveCamToCheckPoint` queues three fades on one group.
  return UiTweens::Fade(group, alpha, seconds).SetEase(Ease::kInOutBack).SetDelay(delay);
}

}  // namespace

void BossCtrl::OpenAnim(bool isEvent) {
  const MenuController& mc = *MenuController::Instance;
  Car().handbrakeInput = 1;
  mc.giftCtrl->isCanOpen = false;
  // The timer of an earlier talk would otherwise cut this one short.
  ending_.Stop();
  SetActive(true);
  Hide(talkObj);
  nameMissionRect->SetAnchoredX(kTitleAwayX);
  Slide(*nameMissionRect, kTitleX, kTitleSlide);
  rect->SetAnchoredPosition(kFigureAway);
  // Only x moves; y stays at -200. The speech appears once the figure has arrived.
  Slide(*rect, kFigureX, kFigureSlide).OnComplete([this] { Show(talkObj); });
  bgCanvas->alpha = isEvent ? 1 : 0;
  if (!isEvent) {
    ending_ = CallAfter(kTalk, [this] { DisableTutorial(); });
    return;
  }
  Hide(TheManager.vantor_camera);
  Show(cameraMission);
  camTrs = cameraMission->transform();
  carTrs = mc.course.startPoint;
  // The flight takes its heading from this pose, so it has to be set before `MoveCamToCheckPoint`
  // runs.
  camTrs->SetPose(carTrs->GetPose());
}

void BossCtrl::SetText(BossStart kind) {
  // A value outside the table leaves the previous text standing.
  if (const auto index = static_cast<std::size_t>(kind); index < kTalks.size()) {
    nameMissionTxt->text = kTalks[index].title;
    textTalk->text = kTalks[index].speech;
  }
}

void BossCtrl::MoveCamToCheckPoint() {
  // The cover clears from 1 to 3 s, the camera flies from 2 to 4 s, and the cover returns from 3.5
  // to 4 s. The cameras are swapped at 4 s, while the screen is covered, and the view is clear
  // again at 4.5 s.
  Fade(*bgCanvas, 0, kFlight, kRevealAt);
  // A start facing 90 degrees gives a target of 90 - 160 = -70.
  Tweens::Rotate(*camPivot, {0, camTrs->EulerAngles().y + kFlightTurn, 0}, kFlight)
      .SetEase(Ease::kLinear)
      .SetDelay(kFlightAt);
  Tweens::MoveAxis(*camTrs, 1, kFlightHeight, kFlight).SetEase(Ease::kLinear).SetDelay(kFlightAt);
  Fade(*bgCanvas, 1, kCover, kCoverAt).OnComplete([this] { DisableTutorial(); });
  Fade(*bgCanvas, 0, kCover, kCoverAt + kCover);
}

void BossCtrl::DisableTutorial() {
  Show(TheManager.vantor_camera);
  Hide(cameraMission);
  // Undoes the flight's turn, so the next one starts straight.
  camPivot->SetLocalEulerAngles({});
  CloseAnim();
}

void BossCtrl::CloseAnim() {
  animTalk->Play("Close");
  Slide(*nameMissionRect, kTitleAwayX, kTitleSlide);
  Slide(*rect, kFigureAway.x, kFigureSlide).OnComplete([this] { Disable(); });
}

void BossCtrl::Disable() {
  SetActive(false);
  MenuController::Instance->giftCtrl->isCanOpen = true;
  Car().handbrakeInput = 0;
}

}  // namespace world
