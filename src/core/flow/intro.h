// The story that a first launch shows: the boss talks, the player walks to the car and gets in,
// and the camera turns to the city.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/tween/animator.h"
#include "platform/ui/ui.h"

namespace core {

/// Moves the camera, its own object, between three markers.
class CameraGaraCtrl : public Component {
 public:
  Ref<GameObject> camera_1;  ///< While the boss talks.
  Ref<GameObject> camera_2;  ///< At the car.
  Ref<GameObject> camera_3;  ///< Towards the city.

  void MoveCamTo();
  void MoveToCity();

  void Start() override;

 private:
  void Glide(const GameObject& marker, float seconds);
};

/// The character, on its own object.
class PlayerCtrl : public Component {
 public:
  Ref<GameObject> player_1;  ///< Faces the way to the car.
  Ref<GameObject> player_2;  ///< The place beside the car.
  Ref<Animator> anim;
  Ref<CameraGaraCtrl> cam;
  Ref<GameObject> windown;  ///< The door, on its hinge.
  Ref<CanvasGroup> bg;      ///< Covers the exit.

  /// Starts the walk.
  void RotPlayer();

  // The events of the clip "EnterCar", in this order.
  void OpenWindown();
  void CloseWindown();
  void MoveToCity();

 private:
  Routine Leave();
};

/// The boss's talk and the two buttons.
class UIGaraCtrl : public Component {
 public:
  // Anchored positions between which the three sliding pieces move.
  static constexpr float kBossShownX = 140;
  static constexpr float kBossHiddenX = -500;
  static constexpr float kGetCarHiddenX = 500;

  Ref<RectTransform> bossRec;
  Ref<GameObject> talkObj;
  Ref<Animator> talkAnim;
  Ref<RectTransform> getCarObj;
  Ref<RectTransform> continueObj;
  Ref<CanvasGroup> bg;  ///< Covers the entrance.
  Ref<PlayerCtrl> playerCtrl;
  Ref<Text> talkText;
  std::vector<std::string> talk;
  int numTalk = 0;

  void TapToContinue();
  void EnterCar();

  void Start() override;

 private:
  Routine BringBoss();
  Routine SendBossAway();

  bool entering_ = false;
};

}  // namespace core
