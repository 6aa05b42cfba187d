/*
 * Carries components from admission to destruction by comparing their flags with what they have
 * already been told. `Settle` is the meeting point: building, showing, hiding and retiring all
 * change a flag and then call it, and it works out which callback is due. Serial numbers given on
 * admission order the passes over starts and steps. Destruction is queued, and `FlushDestruction`
 * carries it out, so a callback can doom its own component without pulling it from under the
 * running pass.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>

#include "platform/scene/guard.h"

namespace platform {
namespace {

using Callback = void (Component::*)();

// Indexed by `Lifecycle::Phase`, so the order must stay that of the enum: `kFixed`, `kFrame`,
// `kLate`.
constexpr std::array<Callback, 3> kStepCallbacks = {&Component::FixedUpdate, &Component::Update,
                                                    &Component::LateUpdate};

void Call(Component& component, Callback callback) {
  Guard(typeid(component), [&] { (component.*callback)(); });
}

}  // namespace

void Lifecycle::Admit(Component& component) {
  component.serial_ = ++nextSerial_;
  if (buildDepth_ == 0) {
    Settle(component);
    return;
  }
  // While this is set, `Settle` treats the component as absent, so no Awake runs before the
  // outermost build has ended.
  component.building_ = true;
  building_.push_back(component);
}

void Lifecycle::EndBuild() {
  if (--buildDepth_ > 0) {
    return;
  }
  // Taken out first, because an Awake may build something of its own.
  for (const Ref<Component>& built : std::exchange(building_, {})) {
    // Cleared one by one: if an Awake settles a later component of the same batch, that one still
    // waits for its turn.
    built->building_ = false;
    Settle(*built);
  }
}

void Lifecycle::Settle(Component& component) {
  const auto present = [&component] {
    return component.gameObject_->activeInHierarchy_ && !component.building_ &&
           !component.destroyed_;
  };
  if (present() && !component.awake_) {
    // Set before the call, so an Awake that leads back here does not run twice, and one that
    // throws is not repeated.
    component.awake_ = true;
    Call(component, &Component::Awake);
  }
  // Asked again, because Awake may have hidden the object or disabled the component.
  const bool shouldRun = present() && component.enabled_;
  if (shouldRun == component.running_) {
    return;
  }
  // Also set before its callback: a nested `Settle` then compares with the new state.
  component.running_ = shouldRun;
  if (shouldRun) {
    Enlist(component);
  }
  Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Enlist(Component& component) {
  if (&component == component.gameObject_->transform_) {
    return;
  }
  const StepEntry entry{component.serial_, component};
  // Switching off and on before the first Start queues the component twice; `RunStarts` drops the
  // second entry by `started_`.
  if (!component.started_) {
    starting_.push_back(entry);
  }
  for (std::size_t step = 0; step < steps_.size(); ++step) {
    const int bit = 1 << step;
    // Keeps a component from being listed twice for a step. With `listedSteps_` 1 and `idleSteps_`
    // 4, only the middle step, bit 2, is joined.
    if (((component.listedSteps_ | component.idleSteps_) & bit) == 0) {
      component.listedSteps_ |= bit;
      steps_[step].joining.push_back(entry);
    }
  }
}

void Lifecycle::RefreshActive(GameObject& object) {
  const Ref<GameObject> parent = object.Parent();
  std::vector<Component*> affected;
  // The whole branch gets its new state before the first callback runs, so no callback sees it
  // half switched. A root counts as having an active parent.
  PropagateActive(object, !parent || parent->activeInHierarchy_, affected);
  std::ranges::sort(affected, {}, &Component::serial_);
  for (Component* component : affected) {
    Settle(*component);
  }
}

void Lifecycle::PropagateActive(GameObject& object, bool parentActive,
                                std::vector<Component*>& affected) {
  const bool active = parentActive && object.activeSelf_;
  // An unchanged object ends the descent, since its children depend on it only through this flag.
  if (active == object.activeInHierarchy_) {
    return;
  }
  object.activeInHierarchy_ = active;
  for (const auto& component : object.components_) {
    if (!active) {
      component->StopAllRoutines();
    }
    affected.push_back(component.get());
  }
  for (Transform* child : object.transform_->children_) {
    PropagateActive(child->gameObject(), active, affected);
  }
}

void Lifecycle::RunStarts() {
  // A Start may enable or build further components; they form another batch and start in this same
  // call.
  while (!starting_.empty()) {
    std::vector<StepEntry> batch = std::exchange(starting_, {});
    std::sort(batch.begin(), batch.end());
    for (const StepEntry& entry : batch) {
      Component* component = entry.component.Get();
      // One that was switched off meanwhile is skipped, and `Enlist` queues it again when it is
      // next enabled.
      if (component && component->running_ && !component->started_) {
        component->started_ = true;
        Call(*component, &Component::Start);
      }
    }
  }
}

void Lifecycle::RunPhase(Phase phase) {
  RunStarts();
  const auto step = static_cast<std::size_t>(phase);
  const int bit = 1 << step;
  auto& [entries, joining] = steps_[step];
  if (!joining.empty()) {
    std::sort(joining.begin(), joining.end());
    const auto firstNew = entries.insert(entries.end(), joining.begin(), joining.end());
    // Both halves are sorted, so merging is enough: 2, 5 joined by 3, 9 becomes 2, 3, 5, 9.
    std::inplace_merge(entries.begin(), firstNew, entries.end());
    joining.clear();
  }
  std::size_t kept = 0;
  for (const StepEntry& entry : entries) {
    Component* component = entry.component.Get();
    if (!component) {
      continue;
    }
    if (component->running_ && component->started_) {
      Call(*component, kStepCallbacks[step]);
    }
    // Survivors move down over the dropped entries. The idle bit is read after the call, so a
    // callback that sets it leaves the list at once.
    if (component->running_ && (component->idleSteps_ & bit) == 0) {
      entries[kept++] = entry;
    } else {
      component->listedSteps_ &= ~bit;
    }
  }
  entries.resize(kept);
}

void Lifecycle::FlushDestruction() {
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
      if (Component* component = doomed.Get()) {
        Retire(*component);
        std::erase_if(component->gameObject_->components_,
                      [component](const auto& owned) { return owned.get() == component; });
      }
    }
    for (const Ref<GameObject>& doomed : std::exchange(doomedObjects_, {})) {
      if (doomed) {
        DestroyNow(*doomed);
      }
    }
  }
}

void Lifecycle::DestroyScene(bool includingPersistent) {
  const auto doomed = [includingPersistent](const GameObject* root) {
    return includingPersistent || !root->persistent_;
  };
  // A component may leave a new object behind as it goes.
  while (std::ranges::any_of(roots_, doomed)) {
    // Every component hears of its end while all the others are still there to be used.
    for (GameObject* root : std::vector(roots_)) {
      if (doomed(root)) {
        RetireTree(*root);
        DestroyLater(Ref<GameObject>(root));
      }
    }
    FlushDestruction();
  }
}

void Lifecycle::Retire(Component& component) {
  // A scene's end retires components before `DestroyNow` does so again; this makes the second time
  // do nothing.
  if (std::exchange(component.destroyed_, true)) {
    return;
  }
  // With `destroyed_` set, this can only lead to OnDisable, which therefore comes before
  // OnDestroy.
  Settle(component);
  if (component.awake_) {
    Call(component, &Component::OnDestroy);
  }
}

void Lifecycle::RetireTree(GameObject& root) {
  std::vector<Component*> components;
  root.ForEachBelow([&components](GameObject& object) {
    for (const auto& component : object.components_) {
      components.push_back(component.get());
    }
  });
  for (Component* component : components) {
    Retire(*component);
  }
}

void Lifecycle::DestroyNow(GameObject& object) {
  RetireTree(object);
  object.transform_->Detach();
  Free(object);
}

void Lifecycle::Free(GameObject& object) {
  for (Transform* child : std::exchange(object.transform_->children_, {})) {
    Free(child->gameObject());
  }
  // Newest first, so that the transform outlives the components that use it.
  while (!object.components_.empty()) {
    const std::unique_ptr<Component> last = std::move(object.components_.back());
    // Leaves the list before `last` is deleted at the end of the pass, so a destructor does not
    // find its own component there.
    object.components_.pop_back();
  }
  --liveCount_;
  delete &object;
}

}  // namespace platform
