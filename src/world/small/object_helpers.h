// Components that place, remove, cull or turn an object by themselves.
#pragma once

#include "core/prelude.h"

namespace platform {
class SpriteRenderer;
}

namespace world {

class TimedDestroyer : public Component {
 public:
  float time = 0;  ///< Seconds of game time from its creation.

  void Awake() override { Destroy(gameObject(), time); }
};

class TimedDestroyerMultiple : public TimedDestroyer {};

/// Places a model as its child.
class InstantiatorAwake : public Component {
 public:
  std::string model;  ///< Its path; empty places nothing.

  void Awake() override;
};

class DistanceDisableObject : public Component {
 public:
  float distance = 0;  ///< Metres from the world's camera within which the object is shown.
  Ref<GameObject> objectToDisable;

  void Update() override;
};

class RotateObject : public Component {
 public:
  // Degrees a second.
  float rot_speed_x = 0;
  float rot_speed_y = 0;
  float rot_speed_z = 0;
  bool local = false;  ///< About its own axes, and then always on real time.
  bool useUnscaledTime = false;

  void LateUpdate() override;

 private:
  // The turn of the last frame, which is nearly always this frame's too.
  Vec3 turn_;
  Quat turnRotation_;
};

/// Keeps a checkpoint's marker square to the camera's heading.
class CheckpointRotator : public Component {
 public:
  Ref<Transform> ct;
  Ref<SpriteRenderer> mainSprite;
  Ref<GameObject> panelObject;  ///< Carries a `SizeTweener`.

  void Start() override;
  void Update() override;
};

}  // namespace world
