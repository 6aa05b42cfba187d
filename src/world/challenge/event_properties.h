// What describes a challenge or a speed camera.
#pragma once

#include <string>

#include "core/prelude.h"

namespace world {

// The values of `eventType`.
inline constexpr char kTimeTrial[] = "TimeTrial";
inline constexpr char kParkour[] = "Parkour";
inline constexpr char kDriftExtreme[] = "DriftExtreme";
inline constexpr char kParking[] = "Parking";
inline constexpr char kSpeedCamera[] = "SpeedCamera";
inline constexpr char kStreetShow[] = "StreetShow";

struct EventValues {
  std::string eventType;
  std::string eventNo;  ///< The starter's number within its type.
  std::string eventName;
  int cashReward = 0;  ///< Shown on a speed camera's icon.
  int cupReward = 0;   ///< A speed camera's level points, in tens.
  float time = 0;      ///< The limit in seconds.
  int requiredPointsToComplete = 0;
  bool freeMode = false;
  bool driftCheckpointMode = false;  ///< Otherwise a drift runs against the clock.
  Ref<GameObject> cursorForMap;
  Ref<GameObject> cursorForMiniMap;
  int lap = 0;  ///< 0 is one pass through the checkpoints.
  int winCash = 0;
  int loseCash = 0;  ///< The entry fee.
};

/// On a starter's trigger, which is the first child of its model.
class EventProperties : public Component, public EventValues {};

/// A copy of a starter's values. A win destroys the starter, and its results still need them.
struct ChosenEvent : EventValues {
  Ref<GameObject> trigger;
  Pose triggerPose;

  ChosenEvent() = default;
  explicit ChosenEvent(const EventProperties& properties)
      : EventValues(properties),
        trigger(properties.gameObject()),
        triggerPose(properties.transform().GetPose()) {}
};

}  // namespace world
