/*
 * Keeps a growing list of callbacks and runs them in order of registration.
 */
#include "platform/base/per_run.h"

#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Created on first use, because statics elsewhere may register before this file's are
  // initialised.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

bool ResetWithEachRun(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetRunState() {
  for (const auto& reset : Resets()) {
    reset();
  }
}

}  // namespace platform
