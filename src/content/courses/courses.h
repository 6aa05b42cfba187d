// Every challenge of the open world: its starter, and its course at each level.
#pragma once

#include "content/world/layout.h"
#include "world/challenge/event_properties.h"

namespace content {

/// Where a time trial or a drift lies, and where a parkour does; the game switches on the same
/// regions.
layout::Region TrialRegion(int number);
layout::Region ParkourRegion(int number);

/// The levels that a starter in the world goes through.
inline constexpr int kStarterLevels = 4;

inline constexpr int kTimeTrials = 8;
inline constexpr int kParkours = 12;
inline constexpr int kDrifts = 8;
inline constexpr int kDriftStarterLevels = 2;
inline constexpr int kParkingStarters = 8;
inline constexpr int kParkingGarages = 21;
inline constexpr int kSpeedCameras = 10;

/// Registers everything under "Events/", and "TimerObject".
void RegisterCourses();

// Each fills the root of a course's model.
void BuildTimeTrial(GameObject& root, int number, int level);
void BuildParkour(GameObject& root, int number, int level);
void BuildDrift(GameObject& root, int number, int level);
void BuildParkingGarage(GameObject& root, int number);

// Each sets what a starter of that level asks of the player.
void SetTimeTrialTerms(world::EventValues& terms, int number, int level);
void SetDriftTerms(world::EventValues& terms, int number, int level);

}  // namespace content
