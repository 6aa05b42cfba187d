// The boss's talk: at the tutorial points, and with a flight of the camera before the first
// challenge of each type.
#pragma once

#include "world/prelude.h"

namespace world {

enum class BossStart {
  firstCity,
  firstUrban,
  firstDes,
  firstGara,
  firstParkua,
  firtsTime,
  firstDrift,
  firstParking,
};

class BossCtrl : public Component {
 public:
  Ref<RectTransform> rect;  ///< The figure: comes from anchored (-500, -200) to x 200.
  Ref<GameObject> talkObj;
  Ref<Text> textTalk;
  Ref<Animator> animTalk;              ///< "Close".
  Ref<RectTransform> nameMissionRect;  ///< The title: comes from anchored x 3000 to 25.
  Ref<Text> nameMissionTxt;
  Ref<CanvasGroup> bgCanvas;

  Ref<GameObject> cameraMission;  ///< Put at the course's start.
  Ref<Transform> camPivot;        ///< Below that; the camera itself is below this.
  Ref<Transform> camTrs;
  Ref<Transform> carTrs;
  BossStart bossStart = BossStart::firstCity;

  /// With `isEvent`, `MoveCamToCheckPoint` must follow; otherwise the talk ends by itself.
  void OpenAnim(bool isEvent);
  void SetText(BossStart kind);
  void MoveCamToCheckPoint();

 private:
  void DisableTutorial();
  void CloseAnim();
  void Disable();

  TaskHandle ending_;
};

}  // namespace world
