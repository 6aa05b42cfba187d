/*
 * Turns touches and passing time into progress. The timer reports a loss at 0, and a fall zone
 * shows the way back. In parking, the sensors report to their spot and the spots to the
 * `ParkingSystem`, which ends the run after the last one.
 */
#include "world/challenge/course_parts.h"

#include <fmt/format.h>

#include "platform/physics/rigidbody.h"
#include "world/menu_controller.h"

namespace world {
namespace {

bool IsPlayer(const Collider& collider) {
  // The collider may sit on a child of the car, so the tag is read from the object that holds the
  // body.
  return (collider.Body() ? collider.Body()->gameObject() : collider.gameObject()).tag == "Player";
}

}  // namespace

std::string FormatTimer(float seconds) {
  constexpr int kLastHundredth = 99;
  const auto whole = static_cast<int>(seconds);
  // Rounding can reach 100: 59.999 seconds gives 99.9, which rounds to 100 and is capped, so
  // "00:59:99" appears.
  const auto hundredths = static_cast<int>(std::lround(std::fmod(seconds * 100, 100.0f)));
  return fmt::format("{:02}:{:02}:{:02}", whole / 60, whole % 60,
                     std::min(hundredths, kLastHundredth));
}

void TimerObject::Update() {
  // The clamp gives exactly 0, so the equality test below is reliable.
  time = std::max(time - Time::Delta(), 0.0f);
  mc->progress.currentTimerLabel->text = FormatTimer(time);
  if (time == 0) {
    mc->challenge.FailedEvent();
    SetActive(false);
  }
}

void FallZone::OnTriggerEnter(Collider& other) {
  MenuController& mc = *MenuController::Instance;
  if (IsPlayer(other) && mc.challenge.undecided) {
    mc.progress.FalledFromParkour();
    mc.progress.ActivateReturnParkourAdvisor();
  }
}

void ParkingSystem::Start() {
  MenuController::Instance->progress.txtParkingTar->text = std::to_string(parkCtrl.size());
}

void ParkingSystem::CheckParkCtrl() {
  CourseProgress& progress = MenuController::Instance->progress;
  ++index;
  progress.txtParkingCur->text = std::to_string(index);
  // Tested before the loop, where `index` names the next spot.
  if (Complete()) {
    progress.FinishParking();
    return;
  }
  for (int spot = 0; spot < std::ssize(parkCtrl); ++spot) {
    SetShown(parkCtrl[spot], spot == index);
  }
}

void ParkcheckerCtrl::CheckPark() {
  if (++indexCheck == kSensors) {
    parkSys->CheckParkCtrl();
  }
}

void Parkcheck::Awake() {
  box->SetEnabled(true);
  box->isTrigger = true;
}

void Parkcheck::OnTriggerEnter(Collider& other) {
  // Several of the car's colliders may enter together; the disabled box makes the later ones count
  // for nothing.
  if (IsPlayer(other) && box->Enabled()) {
    box->SetEnabled(false);
    parkcheckerCtrl->CheckPark();
  }
}

}  // namespace world
