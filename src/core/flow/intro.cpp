/*
 * Plays a scripted scene in which taps, tweens and clip events hand control on to one another.
 * UIGaraCtrl fades in, brings the boss and steps through the talk, then slides in the button for
 * EnterCar. That starts the character's walk, and the clip played on arrival calls back into
 * PlayerCtrl for the door and the exit to the garage.
 */
#include "core/flow/intro.h"

namespace core {
namespace {

constexpr int kGarageIndex = 1;
constexpr float kSlideSeconds = 0.3f;
constexpr float kWalkSeconds = 4;
constexpr Vec3 kOpenDoor{0, 48, 0};

Tween SlideX(RectTransform& rect, float x) {
  return UiTweens::AnchorX(rect, x, kSlideSeconds).SetEase(Ease::kInOutBack);
}

}  // namespace

void CameraGaraCtrl::Start() {
  transform().SetPosition(camera_1->transform().Position());
  transform().SetLocalRotation(camera_1->transform().LocalRotation());
}

void CameraGaraCtrl::MoveCamTo() {
  Glide(*camera_2, 0.5f);
}

void CameraGaraCtrl::MoveToCity() {
  Glide(*camera_3, 1);
}

// Copies the marker's local pose, so the markers and the camera need matching parent frames.
void CameraGaraCtrl::Glide(const GameObject& marker, float seconds) {
  Tweens::MoveLocal(transform(), marker.transform().LocalPosition(), seconds);
  Tweens::RotateLocal(transform(), marker.transform().LocalEulerAngles(), seconds);
}

void PlayerCtrl::RotPlayer() {
  cam->MoveCamTo();
  transform().SetLocalRotation(player_1->transform().LocalRotation());
  anim->Play("Walking");
  const auto arrive = [this] {
    Tweens::RotateLocal(transform(), player_2->transform().LocalEulerAngles(), 0.2f)
        .OnComplete([this] { anim->Play("EnterCar"); });
  };
  // Linear easing keeps the pace even while the walking clip plays.
  Tweens::Move(transform(), player_2->transform().Position(), kWalkSeconds)
      .SetEase(Ease::kLinear)
      .OnComplete(arrive);
}

void PlayerCtrl::OpenWindown() {
  Tweens::RotateLocal(windown->transform(), kOpenDoor, 1);
}

void PlayerCtrl::CloseWindown() {
  Tweens::RotateLocal(windown->transform(), {}, 0.67f);
}

void PlayerCtrl::MoveToCity() {
  cam->MoveToCity();
  StartRoutine(Leave());
}

Routine PlayerCtrl::Leave() {
  // Lets the camera's one-second glide finish before the cover fades in. The scene loads once the
  // cover is opaque, about two seconds after the clip's event.
  co_await WaitSeconds(1);
  bg->SetActive(true);
  bg->alpha = 0;
  UiTweens::Fade(*bg, 1, 1).OnComplete([] { Scenes::Load(kGarageIndex); });
}

void UIGaraCtrl::Start() {
  Application::SetTargetFrameRate(60);
  bg->SetActive(true);
  bg->alpha = 1;
  UiTweens::Fade(*bg, 0, 1).OnComplete([cover = bg] { cover->SetActive(false); });
  numTalk = 0;
  // `talk` needs at least one line, as `at` throws on an empty list.
  talkText->text = talk.at(0);
  StartRoutine(BringBoss());
}

Routine UIGaraCtrl::BringBoss() {
  co_await WaitSeconds(1);
  SlideX(*bossRec, kBossShownX);
  co_await WaitSeconds(kSlideSeconds + 1);
  talkObj->SetActive(true);
  UiTweens::AnchorY(*continueObj, 0, kSlideSeconds).SetDelay(0.5f).SetEase(Ease::kInOutBack);
}

void UIGaraCtrl::TapToContinue() {
  if (numTalk + 1 < std::ssize(talk)) {
    talkText->text = talk[++numTalk];
    return;
  }
  talkAnim->Play("Close");
  continueObj->SetActive(false);
  StartRoutine(SendBossAway());
}

Routine UIGaraCtrl::SendBossAway() {
  co_await WaitSeconds(0.5f);
  SlideX(*bossRec, kBossHiddenX);
  // The boss is out of view before the button slides in.
  co_await WaitSeconds(kSlideSeconds);
  SlideX(*getCarObj, 0);
}

void UIGaraCtrl::EnterCar() {
  if (std::exchange(entering_, true)) {
    return;  // A second tap while the button slides away would start the walk again.
  }
  SlideX(*getCarObj, kGetCarHiddenX);
  playerCtrl->RotPlayer();
}

}  // namespace core
