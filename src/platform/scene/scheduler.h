// Resumes routines and makes delayed calls when their time has come. Internal to the runtime.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/system.h"

namespace platform {

class Scheduler : public System {
 public:
  TaskHandle Start(Component& owner, Routine routine);
  /// A `period` of 0 calls once.
  TaskHandle Delay(Component& owner, RoutineWait wait, float period, std::function<void()> call);
  bool Running(std::uint64_t id) const;
  void Stop(std::uint64_t id);

  /// Runs what is due, in the order it was started.
  void RunDue();

 private:
  struct Task {
    std::uint64_t id = 0;
    Ref<Component> owner;
    std::uint32_t ownerEpoch = 0;
    std::optional<Routine> routine;
    std::function<void()> call;
    float period = 0;
    RoutineWait::Clock clock = RoutineWait::Clock::kFrame;
    double due = 0;  ///< Seconds on `clock`.
    std::int64_t waitingSinceFrame = 0;
    bool ended = false;
  };

  Task& Add(Component& owner);
  Task* Find(std::uint64_t id) const;
  static bool Alive(const Task& task);
  static void Wait(Task& task, RoutineWait wait);
  static void Resume(Task& task);

  /// In rising id. Ended tasks stay until the end of `RunDue`, as one may still be on the stack.
  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t nextId_ = 0;
};

}  // namespace platform
