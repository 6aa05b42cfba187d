// The saved keys that only the world uses.
#pragma once

#include <string>

#include "core/enums.h"

namespace world::saved {

inline constexpr char kLevelParking[] = "LevelParking";
inline constexpr char kTotalLose[] = "TotalLose";
inline constexpr char kTotalWin[] = "TotalWin";
inline constexpr char kCurrentCompletedEventCount[] = "CurrentCompletedEventCount";

// Each exists once the boss has introduced that type of challenge.
inline constexpr char kFirstTimer[] = "FirstTimer";
inline constexpr char kFirstParkua[] = "FirstParkua";
inline constexpr char kFirstDrift[] = "FirstDrift";
inline constexpr char kFirstParking[] = "FirstParking";

inline constexpr char kTutPoint[] = "TutPoint";
inline constexpr char kAskLoadMap[] = "AskLoadMap";
inline constexpr char kDiamondCollected[] = "DiamondCollected";  ///< Before the diamond's id.

/// The level that a starter has reached.
inline std::string StarterLevel(const std::string& eventType, const std::string& eventNo) {
  return eventType + "Level" + eventNo;
}

/// The index of a series' next challenge.
inline std::string NumOfDriveMode(core::DriveMode mode) {
  return "NumOfDriveMode" + std::string(core::NameOf(mode));
}

/// How often a speed camera's limit has been lowered in a league.
inline std::string LowerSpeed(int league, const std::string& eventNo) {
  return std::to_string(league) + "SpeedCamera" + eventNo + "LowerSpeed";
}

}  // namespace world::saved
