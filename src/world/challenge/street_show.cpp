/*
 * Adds up smash points and shows the current run of hits until two seconds pass without another.
 */
#include "world/challenge/street_show.h"

#include "world/menu_controller.h"

namespace world {

void StreetShow::StreetShowPointUp(int point) {
  Show(smashParent);
  smashPoints += point;
  tempSmashPoints += point;
  // A run of +5 and then -8 shows -3 in red; a run of exactly 0 is red too.
  const bool ahead = tempSmashPoints > 0;
  smashLabel->text = (ahead ? "Smash:  +" : "Smash:  ") + std::to_string(tempSmashPoints);
  smashLabel->color = ahead ? kGreen : kRed;
  // Left running, the earlier countdown would hide the label and zero the run too soon.
  closing_.Stop();
  closing_ = mc.StartRoutine(SmashPointsCoroutine());
}

Routine StreetShow::SmashPointsCoroutine() {
  constexpr float kShownSeconds = 2;
  co_await WaitSeconds(kShownSeconds);
  Hide(smashParent);
  tempSmashPoints = 0;
}

}  // namespace world
