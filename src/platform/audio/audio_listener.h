// Where the world is heard from, and the places that make it echo.
#pragma once

#include "platform/base/per_run.h"
#include "platform/scene/component.h"

namespace platform {

/// The ears; put one on the camera. The one enabled last is used. Without any, spatial sounds are
/// heard as if from beside them.
class AudioListener : public Component {
 public:
  /// Holds every sound where it is.
  static inline PerRun<bool> pause{false};
  /// Scales every sound, 0..1.
  static inline PerRun<float> volume{1};

  void OnEnable() override;
  void OnDisable() override;
};

/// Spatial sounds echo while the listener is near this object.
class AudioReverbZone : public Component {
 public:
  float minDistance = 30;  ///< Metres within which the echo is full.
  float maxDistance = 45;  ///< Metres at which it has faded away.

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
