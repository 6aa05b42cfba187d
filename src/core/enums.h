// The enumerations that the world, the garage and the rewards share.
#pragma once

#include <string_view>

namespace core {

/// The world's play mode, chosen in the garage.
enum class DriveMode { free, timer, drift, parkour, parking };
/// What the garage opens with when the world hands over.
enum class OpenGaraWith { nothing, showCarRw, showCarSuggest, showSkin, showWheel };
/// The region of the saved car position.
enum class LastCar { city, urban, des };
/// The currency of a price or a reward.
enum class Money { cash, diamond, ads };

/// The member's name, as saved keys spell it.
inline std::string_view NameOf(DriveMode mode) {
  constexpr std::string_view kNames[] = {"free", "timer", "drift", "parkour", "parking"};
  return kNames[static_cast<int>(mode)];
}

}  // namespace core
