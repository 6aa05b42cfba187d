/*
 * Passes a component's requests on to the systems that carry them out: `Lifecycle` for enabling
 * and destroying, `Scheduler` for routines and delayed calls. It also hands out the type numbers
 * that the cast tables are indexed by.
 */
#include "platform/scene/component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/scene/component_cast.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

namespace platform {

std::uint32_t detail::TypeSlot(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::uint32_t> slots;
  // The size is read before the insertion, so the first type gets 1 and 0 stays free for
  // unattached components. A known type keeps its number.
  return slots.try_emplace(type, static_cast<std::uint32_t>(slots.size() + 1)).first->second;
}

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
  // Before `Awake` only the flag is stored.
  if (std::exchange(enabled_, enabled) != enabled && awake_) {
    SystemOf<Lifecycle>().Settle(*this);
  }
}

void Component::SetActive(bool active) const {
  gameObject_->SetActive(active);
}

TaskHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->ActiveInHierarchy()) {
    return {};
  }
  return SystemOf<Scheduler>().Start(*this, std::move(routine));
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call) {
  // The 0 is the period: the call isn't repeated.
  return SystemOf<Scheduler>().Delay(*this, WaitSeconds(seconds), 0, std::move(call));
}

TaskHandle Component::CallAfterReal(float seconds, std::function<void()> call) {
  return SystemOf<Scheduler>().Delay(*this, WaitRealSeconds(seconds), 0, std::move(call));
}

TaskHandle Component::CallEvery(float firstSeconds, float periodSeconds,
                                std::function<void()> call) {
  return SystemOf<Scheduler>().Delay(*this, WaitSeconds(firstSeconds), periodSeconds,
                                     std::move(call));
}

void Destroy(Ref<Component> component) {
  // An object's own transform can't be removed alone, because the object keeps a plain pointer to
  // it.
  if (component && !component->gameObject().IsResource() &&
      component.Get() != &component->transform()) {
    SystemOf<Lifecycle>().DestroyLater(component);
  }
}

}  // namespace platform
