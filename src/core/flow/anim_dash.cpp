/*
 * Turns each reveal or hide into a list of padding steps, which Play runs in order after a delay.
 * Zero padding uncovers the whole mask, and larger padding pulls its edges in. CloseAnim reuses
 * the distances measured by the last OpenAnim, so a reveal has to come first.
 */
#include "core/flow/anim_dash.h"

namespace core {

void AnimDash::OpenAnim() {
  // Read at each reveal, since a window can change its shape.
  const Vec2 screen = Canvas::Size();
  const bool centered = move == MoveFrom::center;
  w = centered ? screen.x / 2 : screen.x;
  h = centered ? screen.y / 2 : screen.y;

  // On a screen 1920 wide, `w` is 960; a `minusW` of 100 pads each side by 860 and leaves a band
  // 200 wide.
  const Vec4 band{w - minusW, h - minusH, w - minusW, h - minusH};
  const Vec4 column{w - minusW, 0, w - minusW, 0};
  std::vector<Step> steps;
  if (centered) {
    rect->padding = band;
    if (twoStep) {
      steps.push_back({timeStepH, band, column});
    }
    steps.push_back({timeStepW, column, {}});
  } else {
    const Vec4 atRightEdge{w, 0, 0, 0};
    if (move == MoveFrom::right) {
      rect->padding = atRightEdge;
    }
    steps.push_back({timeStepW, atRightEdge, {}, move == MoveFrom::right});
  }
  StartRoutine(Play(delayStart, steps));
}

void AnimDash::CloseAnim() {
  const Vec4 column{w - minusW, 0, w - minusW, 0};
  std::vector<Step> steps;
  if (move == MoveFrom::center) {
    steps.push_back({timeStepW, {}, column});
    if (twoStep) {
      steps.push_back({timeStepH, column, column + Vec4(0, h, 0, h)});
    }
  } else {
    steps.push_back({timeStepW, {}, {0, 0, w, 0}, move == MoveFrom::right});
  }
  StartRoutine(Play(delayFinish, steps));
}

Routine AnimDash::Play(float delay, std::vector<Step> steps) {
  co_await WaitRealSeconds(delay);
  for (const Step& step : steps) {
    float t = 0;
    while (t < step.seconds) {
      if (step.moves) {
        rect->padding = Mix(step.from, step.to, t / step.seconds);
      }
      t += Time::RealDelta();
      co_await NextFrame();
    }
    // Lands exactly on the target, which the loop stops short of; a step of zero seconds jumps
    // here directly.
    rect->padding = step.to;
  }
}

}  // namespace core
