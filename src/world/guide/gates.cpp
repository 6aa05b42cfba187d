/*
 * Runs the prompt at a map gate, and turns barrier arms and moves the garage door. `Open` slows
 * time and starts `Pass`, which waits, counts the passage, opens the barrier directly or after an
 * ad, and closes the prompt. Normal speed returns when the closing zoom ends.
 */
#include "world/guide/gates.h"

#include "ads/ads_manager.h"
#include "core/ad_calls.h"
#include "world/game_play_manager.h"
#include "world/keys.h"

namespace world {
namespace {

constexpr float kPromptTimeScale = 0.2f;
constexpr float kPromptSeconds = 0.5f;
constexpr float kMoveSeconds = 2;
constexpr float kArmOpen = 90;  // Degrees.
constexpr float kDoorOpen = 6;  // Metres.
constexpr float kDoorShut = 3.3f;

}  // namespace

void UIAskLoadMap::Open() {
  Time::SetScale(kPromptTimeScale);
  closing_ = false;
  SetActive(true);
  // On game time, at a scale of 0.2, half a second would last 2.5 s.
  ZoomIn(*rect, *canvas).Real();
  // A wait left from an earlier opening would count the passage twice.
  StopAllRoutines();
  StartRoutine(Pass());
}

Routine UIAskLoadMap::Pass() {
  co_await WaitRealSeconds(kPromptSeconds);
  Prefs::AddInt(saved::kAskLoadMap);
  const auto open = [] { GamePlayManager::Instance->barrier->OpenBarrier(); };
  const auto* rule = ads::AdsManager::instance->RuleOf(PositionAds::gameplay_askloadmap);
  // The count already includes this passage: with `LevelUnlock` at 3, the fourth is the first to
  // show an ad.
  if (rule && Prefs::GetInt(saved::kAskLoadMap) > rule->LevelUnlock) {
    ShowInterstial(PositionAds::gameplay_askloadmap, open);
  } else {
    open();
  }
  Close();
}

void UIAskLoadMap::Close() {
  // Both `No` and `Pass` may close the prompt; the second call finds `closing_` set and leaves the
  // zoom alone.
  if (!gameObject().ActiveSelf() || std::exchange(closing_, true)) {
    return;
  }
  ZoomOut(*rect, *canvas).Real().OnComplete([this] {
    SetActive(false);
    Time::SetScale(1);
  });
}

void BarrierCtrl::OpenBarrier() {
  TurnArms(kArmOpen);
}

void BarrierCtrl::CloseBarrier() {
  TurnArms(0);
}

void BarrierCtrl::TurnArms(float degrees) {
  for (const Ref<Transform>& arm : trsBar) {
    Tweens::RotateToLocal(*arm, {0, degrees, 0}, kMoveSeconds);
  }
}

void AskGara::OpenDoor() {
  MoveDoor(kDoorOpen);
}

void AskGara::CloseDoor() {
  MoveDoor(kDoorShut);
}

void AskGara::MoveDoor(float height) {
  // Without this, an opening still under way would pull against a closing.
  Tweens::Kill(trsDoor);
  Tweens::MoveLocalAxis(*trsDoor, 1, height, kMoveSeconds);
}

}  // namespace world
