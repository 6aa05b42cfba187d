/*
 * Keeps routines and delayed calls as tasks in one list and runs those whose time has come.
 * `Start` runs a routine at once up to its first wait, whereas `Delay` only queues its call.
 * `RunDue` then walks the list, and it alone erases tasks: stopping one merely marks it as ended.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/guard.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

/// Seconds. Sixty frames of 1/60 s must count as a second, whichever way the floats round.
constexpr double kTolerance = 1e-4;

double Read(RoutineWait::Clock clock) {
  return clock == RoutineWait::Clock::kGame ? Time::Game() : Time::Real();
}

}  // namespace

bool TaskHandle::Running() const {
  return SystemOf<Scheduler>().Running(id_);
}

void TaskHandle::Stop() const {
  SystemOf<Scheduler>().Stop(id_);
}

TaskHandle Scheduler::Start(Component& owner, Routine routine) {
  Task& task = Add(owner);
  task.routine = std::move(routine);
  Resume(task);
  return TaskHandle(task.id);
}

TaskHandle Scheduler::Delay(Component& owner, RoutineWait wait, float period,
                            std::function<void()> call) {
  Task& task = Add(owner);
  task.call = std::move(call);
  task.period = period;
  Wait(task, wait);
  return TaskHandle(task.id);
}

bool Scheduler::Running(std::uint64_t id) const {
  const Task* task = Find(id);
  return task && Alive(*task);
}

void Scheduler::Stop(std::uint64_t id) {
  if (Task* task = Find(id)) {
    task->ended = true;
  }
}

// The count is fixed first, so tasks started during the walk wait for a later one. Indexing is
// needed because such a start may reallocate the list; the tasks themselves stay put on the heap.
// `waitingSinceFrame` keeps even a zero wait from ending in the frame that began it.
void Scheduler::RunDue() {
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    if (!Alive(task) || task.waitingSinceFrame == Time::Frame() ||
        Read(task.clock) + kTolerance < task.due) {
      continue;
    }
    if (task.routine) {
      Resume(task);
      continue;
    }
    // Counts from the due time and not from now, so lateness does not add up: due at 10.0 with a
    // period of 0.5 and run at 10.02, it is next due at 10.5. Both fields are set before the call,
    // so a `Stop` made inside it is not overwritten.
    task.due += task.period;
    task.ended = task.period <= 0;
    const Component& owner = *task.owner;
    Guard(typeid(owner), task.call);
  }
  std::erase_if(tasks_, [](const auto& task) { return !Alive(*task); });
}

Scheduler::Task& Scheduler::Add(Component& owner) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>());
  task.id = ++nextId_;
  task.owner = owner;
  task.ownerEpoch = owner.routineEpoch_;
  return task;
}

// The binary search relies on ids rising along the list, which `Add` ensures by appending and
// erasing does not disturb.
Scheduler::Task* Scheduler::Find(std::uint64_t id) const {
  const auto at = std::ranges::lower_bound(tasks_, id, {}, &Task::id);
  return at != tasks_.end() && (*at)->id == id ? at->get() : nullptr;
}

// A change of the owner's `routineEpoch_` ends its earlier routines but not its delayed calls.
// Either kind ends once the owner has gone.
bool Scheduler::Alive(const Task& task) {
  const Component* owner = task.owner.Get();
  return !task.ended && owner && (!task.routine || owner->routineEpoch_ == task.ownerEpoch);
}

void Scheduler::Wait(Task& task, RoutineWait wait) {
  task.clock = wait.clock;
  task.due = Read(wait.clock) + wait.seconds;
  task.waitingSinceFrame = Time::Frame();
}

void Scheduler::Resume(Task& task) {
  const Routine::Handle handle = task.routine->handle_;
  handle.resume();
  if (!handle.done()) {
    Wait(task, handle.promise().wait);
    return;
  }
  task.ended = true;
  // Rethrown inside `Guard` so that a routine's exception takes the same path as one thrown by a
  // delayed call.
  if (const std::exception_ptr error = handle.promise().error) {
    const Component& owner = *task.owner;
    Guard(typeid(owner), [&error] { std::rethrow_exception(error); });
  }
}

}  // namespace platform
