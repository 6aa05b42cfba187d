// The flares of the player's lamps, which fade as the camera moves away.
#pragma once

#include "core/prelude.h"

namespace platform {
class LensFlare;
}

namespace world {

class FadingFlare : public Component {
 public:
  Ref<LensFlare> lf;
  float sb = 0;        ///< The brightness it started with.
  float distance = 0;  ///< Metres from the camera to the pivot.

  void Start() override;

 protected:
  /// Leaves the flare alone in a scene without that pivot.
  void Fade(Ref<Transform> pivot, float strength);
};

class FrontLens : public FadingFlare {
 public:
  static inline Ref<Transform> pivot;

  void Update() override;
};

class RearLensFlare : public FadingFlare {
 public:
  static inline Ref<Transform> pivot;

  void Update() override { Fade(pivot, 1); }
};

}  // namespace world
