// Tweeners: components that hold one ready-made motion of their object and can play it again.
#pragma once

#include <functional>

#include "platform/tween/tween.h"

namespace platform {

/// Plays while it is enabled, and disables itself at the end of a single run. A builder disables
/// one that should wait for `Restart`.
class Tweener : public Component {
 public:
  float duration = 1;  ///< Seconds.
  float delay = 0;     ///< Seconds.
  Ease ease = Ease::kLinear;
  Loop loop = Loop::kOnce;
  bool realTime = true;
  std::function<void()> onFinished;

  /// Shows the start value, without enabling.
  void ResetToBeginning();
  /// Enables, and plays from the start.
  void Restart();

  void Update() override;

 protected:
  virtual void Apply(float t) = 0;

 private:
  float elapsed_ = 0;
};

/// Between two local positions.
class MoveTweener : public Tweener {
 public:
  Vec3 from;
  Vec3 to;

 protected:
  void Apply(float t) override { transform().SetLocalPosition(Mix(from, to, t)); }
};

/// Between two local scales.
class SizeTweener : public Tweener {
 public:
  Vec3 from{1};
  Vec3 to{1};

 protected:
  void Apply(float t) override { transform().SetLocalScale(Mix(from, to, t)); }
};

/// Between two sets of local Euler angles, through every degree between them.
class TurnTweener : public Tweener {
 public:
  Vec3 from;
  Vec3 to;

 protected:
  void Apply(float t) override { transform().SetLocalEulerAngles(Mix(from, to, t)); }
};

}  // namespace platform
