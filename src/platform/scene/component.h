// The base of every behaviour and every piece of data that is attached to a scene object.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace platform {

class Component;
namespace detail {
template <class T>
T* FirstAs(Component* component);
}  // namespace detail

class Collider;
class GameObject;
class Transform;
struct Collision;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  /// Another component of the same object; needs game_object.h.
  template <class T>
  Ref<T> Get() const;

  bool Enabled() const { return enabled_; }
  /// A disabled component takes no steps; its routines and delayed calls go on.
  void SetEnabled(bool enabled);
  /// Created, enabled, and on an object that is active in the hierarchy.
  bool Running() const { return running_; }
  /// Shows or hides the whole object.
  void SetActive(bool active) const;

  /// Runs `routine` at once up to its first wait. It ends when this object is hidden or this
  /// component is destroyed; on a hidden object it does not start.
  TaskHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch_; }

  /// Delayed calls, in game time unless named real. They survive hiding and die with the component.
  TaskHandle CallAfter(float seconds, std::function<void()> call);
  TaskHandle CallAfterReal(float seconds, std::function<void()> call);
  TaskHandle CallEvery(float firstSeconds, float periodSeconds, std::function<void()> call);

  /// Once, when the object is first active, after its builder has set the fields.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first step.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// At the end of the frame in which it was destroyed, if it was ever created.
  virtual void OnDestroy() {}

  // The three steps. An override must not call these defaults: they take the component off that
  // step's list, which is how only components with work to do are visited.
  virtual void FixedUpdate() { idleSteps_ |= kFixedStep; }
  virtual void Update() { idleSteps_ |= kFrameStep; }
  virtual void LateUpdate() { idleSteps_ |= kLateStep; }

  // Contacts reach the components of a collider's object, and those of its body's object.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// After `Transform::Watch(this)`: the world pose has changed since it was last read. Note it
  /// and return; do not read or change the scene from here.
  virtual void OnTransformChanged() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Scheduler;
  template <class T>
  friend T* ComponentAs(Component* component);
  template <class T>
  friend T* detail::FirstAs(Component* component);

  enum Step : std::uint8_t { kFixedStep = 1, kFrameStep = 2, kLateStep = 4 };

  GameObject* gameObject_ = nullptr;
  std::uint64_t serial_ = 0;        ///< Order of building, which is the order of every step.
  std::uint32_t routineEpoch_ = 0;  ///< Raised to end every routine started before.
  std::uint32_t typeSlot_ = 0;      ///< Of its own type, once it is attached.
  std::uint8_t idleSteps_ = 0;
  std::uint8_t listedSteps_ = 0;
  bool enabled_ = true;
  bool building_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
  bool destroyed_ = false;
};

/// Removes the component at the end of the frame.
void Destroy(Ref<Component> component);

}  // namespace platform
