// Things in the world that move, push or vanish by themselves.
#pragma once

#include "world/prelude.h"

namespace world {

/// Pushes the car ahead for as long as it exists.
class SpeedBooster : public Component {
 public:
  Ref<Rigidbody> carRigidbody;

  void FixedUpdate() override;
};

/// Swings about z, there and back, for ever.
class HammerMover : public Component {
 public:
  float rotateZ = 0;  ///< Degrees at the far end of the swing.

  void Start() override;
};

/// Glides there and back for ever.
class PlatformMover : public Component {
 public:
  Vec3 moveDistance;
  float movingTime = 1;  ///< Two thirds of the seconds that one way takes.

  void Start() override;
};

class BasicTurner : public Component {
 public:
  float speed = 0;  ///< Degrees about its own x in each physics step.

  void FixedUpdate() override { transform().RotateLocal({speed, 0, 0}); }
};

class RigidbodyRotator : public Component {
 public:
  Ref<Rigidbody> rb;
  Vec3 velocity;  ///< Degrees a second, of which it turns seven tenths.
  Quat dr;        ///< The last step's turn.

  void FixedUpdate() override;
};

/// The flash of an explosion, gone in half a second.
class bomsphere : public Component {
 public:
  void Start() override;
};

/// Knocks loose whatever tagged "prop" its object hits.
class propcollision : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

class DisableObjectButton : public Button {
 public:
  Ref<GameObject> objectToDisable;

  void OnClick() override;
};

// Buttons without behaviour.
class DestroyObjectButton : public Button {};
class InstallButton : public Button {};
class LookButton : public Button {};

}  // namespace world
