/*
 * Defines the one global game state and small helpers for its clock, saved settings and rewarded
 * videos; a registered reset puts back the default values for each run.
 */
#include "core/the_manager.h"

#include "core/keys.h"

namespace core {
namespace {

constexpr float kHoursPerDay = 24;
constexpr float kMinutesPerHour = 60;
constexpr float kSecondsBetweenRewardedVideos = 1800;

const bool resetsWithEachRun = ResetWithEachRun([] { TheManager = {}; });

}  // namespace

GameState TheManager;

int GameState::currentGraphicsLevel() const {
  return Prefs::GetInt(keys::kCurrentGraphicsLevel);
}

void GameState::UpdateGameHour(float timeMinutes) {
  theGameHour += timeMinutes / kMinutesPerHour;
  if (theGameHour >= kHoursPerDay) {
    // One subtraction is enough while a step stays under a day: 23.5 plus 60 minutes gives 24.5,
    // then 0.5.
    theGameHour -= kHoursPerDay;
  }
}

void GameState::EventParentInstantiate() {
  currentEventParent = Instantiate("Events/EventsParent", Vec3());
}

bool GameState::shouldRewardedVideoEnabled() const {
  // The initial -1800 lets this pass as soon as game time leaves zero.
  return Time::Game() - lastWatchedRewarded > kSecondsBetweenRewardedVideos;
}

void GameState::SetControllerType(std::string_view controllerType) const {
  Prefs::SetString(keys::kControllerType, controllerType);
}

}  // namespace core
