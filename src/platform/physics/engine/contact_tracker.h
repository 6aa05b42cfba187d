// Turns Bullet's contact points into the enter, stay and exit callbacks.
#pragma once

#include "platform/physics/collision.h"
#include "platform/physics/engine/natives.h"

namespace platform {

/// Calls `call` on the components of the collider's object and of its body's, if it still exists.
void NotifyAround(Ref<Collider> collider, const std::function<void(Component&)>& call);

class ContactTracker {
 public:
  /// After each part of a step.
  void Gather(btDispatcher& dispatcher);
  /// After the whole step, when the callbacks are free to change the scene.
  void Report();

 private:
  struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    Vec3 relativeVelocity;               ///< As `a` sees it,
    std::vector<ContactPoint> contacts;  ///< and these too.
    bool asleep = false;
  };
  using Callback = void (Component::*)(const Collision&);

  static const Touch* Find(const std::vector<Touch>& touches, Ref<Collider> a, Ref<Collider> b);
  static void Send(const Touch& touch, Callback callback);

  std::vector<Touch> current_;
  std::vector<Touch> previous_;
};

}  // namespace platform
