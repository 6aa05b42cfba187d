// The zone in which the car floats.
#pragma once

#include "world/prelude.h"

namespace world {

class NoGravity : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<GameObject> gravityEffect;  ///< The screen's overlay; carries a `FadeTweener`.
  Ref<GameObject> gravitySoundObject;
  AudioClipPtr gravityLoopUp;
  AudioClipPtr gravityDownClip;
  TaskHandle gravityCo;

  void EnterNoGravityZone();
  void ExitNoGravityZone();
  void DisableGravityEffect() { Hide(gravityEffect); }

 private:
  void Announce(bool floating, AudioClipPtr& clip, const char* clipPath);

  bool inside_ = false;
};

}  // namespace world
