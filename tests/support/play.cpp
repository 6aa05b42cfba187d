/*
 * Runs the game for a test as a `playtest::Session` on a save in the scratch folder. `EditSave`
 * writes that save while no session exists, `Launch` then opens it, and taps and other actions go
 * through the session's commands. The looks at the screen read the widgets directly, so they cost
 * no frame.
 */
#include "support/play.h"

#include "content/content.h"
#include "core/save/first_run.h"
#include "playtest/screen.h"

namespace test {

PlayTest::PlayTest() {
  options.runtime.saveDirectory = saveDir.Path();
  options.runtime.clock = DateTime::Parse("2030-01-15T10:00:00");
}

void PlayTest::Launch(const std::string& scene) {
  // Assigning the new session directly would build it while the old one still lived on the same
  // save.
  session = nullptr;
  options.scene = scene;
  session = std::make_unique<playtest::Session>(options);
}

void PlayTest::EditSave(const std::function<void()>& write) {
  session = nullptr;
  // A short-lived runtime on the same folder gives `Prefs` something to write to; it is gone again
  // before `Launch`.
  const Runtime runtime(options.runtime);
  content::RegisterContent();
  SeedAsAfterFirstVisit();
  write();
  Prefs::Save();
}

std::string PlayTest::Do(const std::string& command) {
  const playtest::Reply reply = session->Execute(command);
  if (!reply.ok) {
    throw std::runtime_error(command + ": " + reply.json);
  }
  return reply.json;
}

void PlayTest::TapWhenReady(const std::string& control, float timeoutSeconds) {
  if (!WaitUntil([&] { return Try("tap " + control); }, timeoutSeconds)) {
    Tap(control);  // Fails with the reason.
  }
}

bool PlayTest::CanTap(const std::string& control) const {
  try {
    playtest::FindTouchable(control, Vec2(0.5f));
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string PlayTest::Label(const std::string& name) const {
  for (const VisibleWidgets::LabelEntry& entry : VisibleWidgets::Collect().labels) {
    if (entry.label->gameObject().name == name) {
      return entry.label->text;
    }
  }
  return "";
}

bool PlayTest::Sees(const std::string& text) const {
  return std::ranges::any_of(VisibleWidgets::Collect().labels, [&text](const auto& entry) {
    return entry.label->text.find(text) != std::string::npos;
  });
}

bool PlayTest::WaitUntil(const std::function<bool()>& condition, float timeoutSeconds) {
  const double deadline = Time::Real() + timeoutSeconds;
  while (!condition()) {
    // The condition is tested before the time, so one that already holds passes even with a
    // timeout of 0.
    if (Time::Real() >= deadline || session->Ended()) {
      return false;
    }
    session->Frame();
  }
  return true;
}

bool PlayTest::WaitForScene(const std::string& scene, float timeoutSeconds) {
  return WaitUntil([&scene] { return Scenes::ActiveName() == scene; }, timeoutSeconds);
}

}  // namespace test
