// The fixture of play tests: the whole game on a scratch save, driven as a player would.
#pragma once

#include <functional>
#include <memory>

#include "core/prelude.h"
#include "playtest/session.h"
#include "support/fixtures.h"

namespace test {

using namespace core;

class PlayTest : public testing::Test {
 protected:
  PlayTest();

  /// Quits the running game, if any, and starts it on the same save: at the splash, or in `scene`.
  void Launch(const std::string& scene = {});
  /// Quits the running game, if any, and lets `write` set keys in the save, on top of those that a
  /// first visit to the garage leaves.
  void EditSave(const std::function<void()>& write);

  /// Runs a playtest command and gives its answer. One that fails ends the test.
  std::string Do(const std::string& command);
  /// Runs a playtest command and tells whether it succeeded.
  bool Try(const std::string& command) { return session->Execute(command).ok; }
  void Tap(const std::string& control) { Do("tap " + control); }
  /// Waits until the control can be tapped, and taps it.
  void TapWhenReady(const std::string& control, float timeoutSeconds = 10);
  /// The control is shown, enabled and uncovered.
  bool CanTap(const std::string& control) const;
  /// The text of the first visible label of that name; empty when there is none.
  std::string Label(const std::string& name) const;
  /// Some visible label contains `text`.
  bool Sees(const std::string& text) const;
  void Wait(float seconds) { session->Wait(seconds); }
  /// Runs frames until `condition` holds; false when the time runs out first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeoutSeconds = 10);
  [[nodiscard]] bool WaitForScene(const std::string& scene, float timeoutSeconds = 15);

  LogRecord log;
  TempDir saveDir;
  app::Options options;  ///< Change these before `Launch`.
  std::unique_ptr<playtest::Session> session;
};

}  // namespace test
