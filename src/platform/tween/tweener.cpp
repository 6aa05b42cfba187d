/*
 * Advances a component's own clock and hands the eased share to the subclass's Apply, which poses
 * the transform.
 */
#include "platform/tween/tweener.h"

#include "platform/scene/time.h"
#include "platform/tween/progress.h"

namespace platform {

void Tweener::ResetToBeginning() {
  elapsed_ = 0;
  Apply(0);
}

void Tweener::Restart() {
  SetEnabled(true);
  ResetToBeginning();
}

void Tweener::Update() {
  elapsed_ += realTime ? Time::RealDelta() : Time::Delta();
  if (elapsed_ < delay) {
    return;
  }
  const float share = Progress(elapsed_ - delay, duration, loop);
  Apply(Eased(ease, share));
  if (loop == Loop::kOnce && share == 1) {
    // Disabled first, so that onFinished can call Restart and leave it enabled.
    SetEnabled(false);
    if (onFinished) {
      onFinished();
    }
  }
}

}  // namespace platform
