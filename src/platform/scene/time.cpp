/*
 * Answers questions about time from the one `Clocks` of the run, which also holds the random
 * numbers.
 */
#include "platform/scene/time.h"

#include "platform/math/math.h"
#include "platform/scene/clocks.h"

namespace platform {
namespace {

Clocks& State() {
  return SystemOf<Clocks>();
}

}  // namespace

float Time::Delta() {
  const Clocks& clocks = State();
  return clocks.inStep ? kFixedStep : clocks.delta;
}

float Time::RealDelta() {
  return State().realDelta;
}

double Time::Game() {
  return State().game;
}

double Time::Real() {
  return State().real;
}

// With 0.005 s left over and steps of 0.02 s this gives 0.25. The clamp holds it at 1 when more
// than a step is left.
float Time::StepFraction() {
  return Clamp01(static_cast<float>(State().unstepped / kFixedStep));
}

std::int64_t Time::Frame() {
  return State().frame;
}

float Time::Scale() {
  return State().scale;
}

void Time::SetScale(float scale) {
  State().scale = std::max(scale, 0.0f);
}

DateTime Time::Now() {
  const Clocks& clocks = State();
  return clocks.wallAtLaunch ? clocks.wallAtLaunch->PlusSeconds(clocks.real) : DateTime::System();
}

// Stores the launch time that `Now` adds real time to: set to 12:00 after 90 s, it keeps 11:58:30.
void Time::SetNow(DateTime now) {
  State().wallAtLaunch = now.PlusSeconds(-State().real);
}

Rng& Random() {
  return State().random;
}

}  // namespace platform
