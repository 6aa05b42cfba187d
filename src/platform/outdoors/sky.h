// The time of day: moves the sun and the moon, and colours the sky, the fog and the ambient light.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class Light;

/// Adding one to a scene is all that an outdoor scene needs for its light.
class Sky : public Component {
 public:
  static constexpr float kSunrise = 5.5f;
  static constexpr float kSunset = 19.5f;

  static inline Ref<Sky> Instance;

  float hour = 12;              ///< 0..24; set it at any time.
  float dayLengthMinutes = 30;  ///< Of game time; 0 holds the hour still.
  /// The sun by day and the moon by night. When none is given, one with soft shadows is made.
  Ref<Light> light;

  /// Night begins a little before sunset and ends a little after sunrise, as street lamps do.
  bool IsDay() const;
  bool IsNight() const { return !IsDay(); }

  void Awake() override;
  void LateUpdate() override;

 private:
  void Apply();

  float appliedHour_ = 0;
};

}  // namespace platform
