/*
 * Compares the distance to the checkpoint with the closest so far: a new closest one clears the
 * watch, and the first update farther away marks a starting point. Once the car is more than 12 m
 * from that point, the drift is booked and the sign shows until the car beats its closest distance
 * or the watch is reset.
 */
#include "world/scoring/wrong_way.h"

#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kToleratedMetres = 12;

}  // namespace

void WrongWay::Reset() {
  closestDistance = kFarAway;
  wrongWay = false;
  wrongWayStarted = false;
  Hide(wrongWayParent);
}

void WrongWay::Stop() {
  activateWrongWay = false;
  Reset();
}

void WrongWay::Update() {
  if (!activateWrongWay) {
    return;
  }
  distanceFromCheckpoint =
      glm::distance(mc.progress.checkpointCollider->transform().Position(), CarPosition());
  if (distanceFromCheckpoint < closestDistance) {
    // `Reset` also sets the closest distance far away, so the new one has to be stored after it.
    Reset();
    closestDistance = distanceFromCheckpoint;
  } else if (distanceFromCheckpoint > closestDistance && !wrongWayStarted) {
    wrongWayStarted = true;
    wrongWayStartedPosition = CarPosition();
  }
  if (!wrongWayStarted) {
    return;
  }
  wrongWayDistance = glm::distance(wrongWayStartedPosition, CarPosition());
  if (wrongWayDistance > kToleratedMetres) {
    // Booked before `wrongWay` is set, because in a drift event `UpdateDrift` wipes the score once
    // it is.
    mc.scoring.FinishedScore();
    wrongWay = true;
    Show(wrongWayParent);
    mc.scoring.DisableScorePopup();
  }
}

}  // namespace world
