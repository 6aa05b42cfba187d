/*
 * Runs one game at a time: it creates the systems, drives them through each frame and takes them
 * down again. Systems are adopted on first use, and that order is also the order in which
 * `RunSystems` calls them. A frame advances the clocks, runs posted work and then the scene unless
 * suspended, and afterwards destroys what was doomed, changes scene, reports suspension and
 * commits the store.
 */
#include "platform/scene/runtime.h"

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/scene/app_state.h"
#include "platform/scene/clocks.h"
#include "platform/scene/guard.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_list.h"
#include "platform/scene/scheduler.h"
#include "platform/store/store.h"

namespace platform {
namespace {

/// Seconds. After a stall the game slows down for a moment, where catching up would stall again.
constexpr float kLongestFrame = 0.1f;
/// Seconds. Six frames must make five steps, whichever way the floats round.
constexpr double kStepTolerance = 1e-6;

struct OwnedSystem {
  std::unique_ptr<System> system;
  System** slot;
};

std::vector<OwnedSystem> systems;
bool running = false;

template <class... Args>
void RunSystems(void (System::*phase)(Args...), Args... args) {
  // By index, because a system's first use may come from inside another.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    // The reference is to the system itself, not to its place in the vector, so it survives the
    // vector growing during the call.
    System& system = *systems[i].system;
    Guard(typeid(system), [&] { (system.*phase)(args...); });
  }
}

void EndRun() {
  ResetRunState();
  while (!systems.empty()) {
    OwnedSystem last = std::move(systems.back());
    systems.pop_back();
    // Newest first, and with the slot still set, so a destructor can reach its own system and
    // those adopted earlier.
    last.system = nullptr;
    *last.slot = nullptr;
  }
  running = false;
}

void NotifyScene(const std::function<void(Component&)>& call) {
  for (const Ref<Transform>& transform : GameObject::FindAll<Transform>()) {
    transform->gameObject().Notify(call);
  }
}

void RunPostedWork() {
  MainThread::Queue& queue = *SystemOf<AppState>().posted;
  std::vector<std::function<void()>> work;
  {
    const std::lock_guard lock(queue.mutex);
    // Taken out under the lock and run without it, so a call may post more work; that waits for
    // the next frame.
    work.swap(queue.work);
  }
  for (const auto& call : work) {
    Guard(typeid(MainThread), call);
  }
}

void RunPhysicsSteps(Clocks& clocks, Lifecycle& lifecycle) {
  RunSystems(&System::BeforeSteps);
  clocks.inStep = true;
  // With a step of 0.02, 0.0199995 left over still makes a step and leaves -0.0000005, which the
  // next frame repays. The scale is tested each time, so a callback that stops time also stops the
  // remaining steps.
  while (clocks.unstepped + kStepTolerance >= Time::kFixedStep && clocks.scale > 0) {
    clocks.unstepped -= Time::kFixedStep;
    lifecycle.RunPhase(Lifecycle::Phase::kFixed);
    RunSystems(&System::Step);
  }
  clocks.inStep = false;
  RunSystems(&System::AfterSteps);
}

void RunScene(Clocks& clocks, Lifecycle& lifecycle) {
  clocks.delta = clocks.realDelta * clocks.scale;
  clocks.game += clocks.delta;
  clocks.unstepped += clocks.delta;
  // Needed although `RunPhase` does the same: a short frame may have no step, and `BeforeSteps`
  // should find new components started.
  lifecycle.RunStarts();
  RunPhysicsSteps(clocks, lifecycle);
  lifecycle.RunPhase(Lifecycle::Phase::kFrame);
  SystemOf<Scheduler>().RunDue();
  RunSystems(&System::Animate);
  lifecycle.RunPhase(Lifecycle::Phase::kLate);
}

/// Tells the scene when it has been suspended or resumed since it last heard.
void ReportSuspension() {
  AppState& app = SystemOf<AppState>();
  const bool suspended = app.inBackground || app.suspensions > 0;
  // Compares the combined state, so while one reason to suspend remains, the end of the other is
  // not reported.
  if (std::exchange(app.suspended, suspended) != suspended) {
    RunSystems(&System::OnSuspend, suspended);
    NotifyScene([suspended](Component& component) { component.OnApplicationPause(suspended); });
  }
}

}  // namespace

void detail::AdoptSystem(std::unique_ptr<System> system, System** slot) {
  if (!running) {
    throw std::logic_error("the runtime was used while no game was running");
  }
  *slot = system.get();
  systems.push_back({std::move(system), slot});
}

Runtime::Runtime(const RuntimeOptions& options) {
  if (std::exchange(running, true)) {
    throw std::logic_error("only one game can run at a time");
  }
  ResetRunState();
  Log::ResetErrorCount();
  SystemOf<AppState>().saveDirectory = options.saveDirectory;
  Resize(options.screenWidth, options.screenHeight);
  SystemOf<Clocks>().random = Rng(options.seed);
  SystemOf<Clocks>().wallAtLaunch = options.clock;
  // Called just to create the system now, which fixes its place in the order.
  SystemOf<Lifecycle>();
  SystemOf<Scheduler>();
  try {
    SystemOf<Store>().Open(options.saveDirectory);
  } catch (...) {
    // The destructor does not run when a constructor throws; without this `running` would stay
    // true and no further game could start.
    EndRun();
    throw;
  }
}

Runtime::~Runtime() {
  // Comes first, because OnDisable and OnDestroy may still use the systems.
  SystemOf<Lifecycle>().DestroyScene(true);
  EndRun();
}

void Runtime::Frame(float realSeconds) {
  Clocks& clocks = SystemOf<Clocks>();
  Lifecycle& lifecycle = SystemOf<Lifecycle>();
  ++clocks.frame;
  // A stall of 0.5 seconds counts as 0.1, in real time as well as game time.
  clocks.realDelta = std::min(realSeconds, kLongestFrame);
  clocks.real += clocks.realDelta;
  // Stays 0 when the frame is suspended, since only `RunScene` sets it.
  clocks.delta = 0;

  RunSystems(&System::BeginFrame);
  RunPostedWork();
  if (!Application::Suspended()) {
    RunScene(clocks, lifecycle);
  }
  // Outside the suspension test, because posted work may doom objects even then.
  lifecycle.FlushDestruction();
  OpenRequestedScene();
  ReportSuspension();
  RunSystems(&System::EndFrame);
  SystemOf<Store>().CommitFrame();
}

void Runtime::OpenRequestedScene() {
  SystemOf<SceneList>().OpenRequested();
}

void Runtime::Resize(int width, int height) {
  // A width of 0 is stored as 1, so an aspect ratio never divides by zero.
  SystemOf<AppState>().screenWidth = std::max(width, 1);
  SystemOf<AppState>().screenHeight = std::max(height, 1);
}

void Runtime::SetSuspended(bool suspended) {
  SystemOf<AppState>().inBackground = suspended;
  ReportSuspension();
  // After the report, so that what OnApplicationPause stored is committed too.
  SystemOf<Store>().Commit();
}

bool Runtime::QuitRequested() const {
  return SystemOf<AppState>().quitRequested;
}

void Runtime::Quit() {
  SetSuspended(true);
  NotifyScene([](Component& component) { component.OnApplicationQuit(); });
  // A second commit, for what OnApplicationQuit stored after the one in `SetSuspended`.
  SystemOf<Store>().Commit();
}

}  // namespace platform
