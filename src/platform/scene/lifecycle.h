// Owns the scene's objects and takes their components from creation to destruction.
// Internal to the runtime.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/system.h"

namespace platform {

class Lifecycle : public System {
 public:
  enum class Phase { kFixed, kFrame, kLate };

  // Building
  void AddRoot(GameObject& object) { roots_.push_back(&object); }
  void RemoveRoot(GameObject& object) { std::erase(roots_, &object); }
  void CountNewObject() { ++liveCount_; }
  void Admit(Component& component);
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  /// Brings a component in line with its flags: creates, enables or disables it as needed.
  void Settle(Component& component);
  /// After `object` was shown, hidden or given another parent.
  void RefreshActive(GameObject& object);

  // The frame
  void RunStarts();
  void RunPhase(Phase phase);
  void DestroyLater(Ref<GameObject> object) { doomedObjects_.push_back(object); }
  void DestroyLater(Ref<Component> component) { doomedComponents_.push_back(component); }
  void FlushDestruction();
  void DestroyScene(bool includingPersistent);

  const std::vector<GameObject*>& Roots() const { return roots_; }
  int LiveCount() const { return liveCount_; }

 private:
  struct StepEntry {
    std::uint64_t serial;
    Ref<Component> component;

    bool operator<(const StepEntry& other) const { return serial < other.serial; }
  };
  struct StepList {
    std::vector<StepEntry> entries;  ///< In the order of building.
    std::vector<StepEntry> joining;  ///< Merged in before the next pass.
  };

  void Enlist(Component& component);
  void PropagateActive(GameObject& object, bool parentActive, std::vector<Component*>& affected);
  void Retire(Component& component);
  void RetireTree(GameObject& root);
  void DestroyNow(GameObject& object);
  void Free(GameObject& object);

  std::vector<GameObject*> roots_;
  std::vector<Ref<Component>> building_;
  std::vector<StepEntry> starting_;
  std::array<StepList, 3> steps_;
  std::vector<Ref<GameObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::uint64_t nextSerial_ = 0;
  int buildDepth_ = 0;
  int liveCount_ = 0;
};

}  // namespace platform
