// Leaving the world for the garage, and the phone prompt that asks first.
#pragma once

#include "world/prelude.h"

namespace world {

/// The overlay that covers the screen while something loads.
class LoadEventCtrl : public Component {
 public:
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
};

class GarageReturn : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<RectTransform> phoneBackGara;
  std::vector<Ref<GameObject>> garaCheckPoint;  ///< The door markers, hidden during a challenge.

  /// Slows time and asks.
  void BackGara();
  void NoBackGara();
  void YesBackGara();
  void GoBackGaraNoPhone();
  /// Saves the drive and leaves. With `isCheckPoint` the next drive resumes where the car stands.
  void GoBackGaraWithCheckPoint(OpenGaraWith openGaraWith, bool isCheckPoint);
  /// Prepares the same return, for a scene-opener button to finish.
  void GoBackGara();

 private:
  Tween SlidePhone(float x);
  void HandOver(OpenGaraWith openGaraWith, bool isCheckPoint);
};

}  // namespace world
