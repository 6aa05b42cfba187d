// Leaving the garage: into the world through the door, or out of the game.
#pragma once

#include "garage/prelude.h"

namespace garage {

class DriveOff : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  static constexpr char kWorldScene[] = "Freeroam";

  Ref<Transform> doorTrs;
  Ref<CanvasGroup> fadeLoading;
  Ref<GameObject> fadeClose;
  Ref<GameObject> exitGameConfirmation;  ///< Carries a `FadeTweener`.
  Ref<GameObject> exitGamePivot;         ///< Carries a `SizeTweener`.

  void Drive() { DriveButton(DriveMode::free); }
  void DriveButton(DriveMode driveMode);
  /// A new player is sent out without being asked.
  void DriveFirstTime();

  void ExitGameButton();
  void ExitGame() { Application::Quit(); }

 private:
  /// Swings the camera behind the car, lifts the door and fades out. Returns the fade.
  Tween Depart(DriveMode driveMode);
  Routine FreeModeButton(DriveMode driveMode);
  Routine DriveCo(DriveMode driveMode);
};

/// The carousel of the three series: it turns by itself, and snaps to a page after a drag.
class ScrollModeCtrl : public Component {
 public:
  static constexpr int kPages = 3;
  static constexpr float kPageWidth = 420;  ///< Canvas units.

  Ref<MainGarageManager> mgm;
  Ref<RectTransform> contentRect;
  Ref<RectTransform> originRect;
  std::vector<Ref<Image>> barImage;  ///< In page order.
  Sprite gray;
  Sprite white;
  bool isTouch = false;
  int point = 0;  ///< The page.

  void TimerMode() { Choose(DriveMode::timer, "TimerMode"); }
  void DriftMode() { Choose(DriveMode::drift, "DriftMode"); }
  void ParkourMode() { Choose(DriveMode::parkour, "ParkourMode"); }
  void StartMove();
  void EndMove();

  void OnEnable() override;

 private:
  void Choose(DriveMode mode, const char* line);
  Routine Advance();
  void SlideTo(int page, float seconds);
  void ChangeBar(int page);

  TaskHandle co;
  Tween slide_;
};

}  // namespace garage
