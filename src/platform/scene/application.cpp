/*
 * Answers the static calls of `Application`, `Screen` and `MainThread` from the one shared
 * `AppState`. The setters merely record a request there.
 */
#include "platform/scene/application.h"

#include "platform/scene/app_state.h"

namespace platform {
namespace {

AppState& State() {
  return SystemOf<AppState>();
}

}  // namespace

MainThread MainThread::Current() {
  MainThread thread;
  thread.queue_ = State().posted;
  return thread;
}

// Uses the shared queue and its lock, not `State()`, so it works from other threads and the queue
// outlives the state while a copy is held.
void MainThread::Post(std::function<void()> work) const {
  const std::lock_guard lock(queue_->mutex);
  queue_->work.push_back(std::move(work));
}

void Application::Quit() {
  State().quitRequested = true;
}

const std::filesystem::path& Application::SaveDirectory() {
  return State().saveDirectory;
}

void Application::SetTargetFrameRate(int rate) {
  // 0 becomes 1 and 120 becomes 60.
  State().targetFrameRate = std::clamp(rate, 1, AppState::kMaxFrameRate);
}

int Application::TargetFrameRate() {
  return State().targetFrameRate;
}

void Application::PushSuspension() {
  ++State().suspensions;
}

void Application::PopSuspension() {
  // An extra pop stops at 0, so it can't cancel a later push.
  State().suspensions = std::max(State().suspensions - 1, 0);
}

bool Application::Suspended() {
  return State().suspended;
}

int Screen::Width() {
  return State().screenWidth;
}

int Screen::Height() {
  return State().screenHeight;
}

}  // namespace platform
