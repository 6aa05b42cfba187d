// What all vehicles share: the grounds that tyres know, and a few switches and sounds.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/physics/collider.h"

namespace platform {

/// How a tyre behaves on one kind of ground.
struct GroundSurface {
  PhysicsMaterialPtr material;  ///< Not used for a terrain layer or the default ground.
  float forwardStiffness = 1;
  float sidewaysStiffness = 1;
  float damping = 0.25f;       ///< The wheel's damping rate.
  float slipThreshold = 0.3f;  ///< The tyre smokes above it.
  AudioClipPtr skidClip;
  int smoke = 0;  ///< Which of a wheel's `particles` it throws.
};

struct VehicleSettings : Asset {
  std::vector<GroundSurface> grounds;  ///< Searched in order for the contact's material.
  PhysicsMaterialPtr terrainMaterial;
  std::vector<GroundSurface> terrainLayers;  ///< By the terrain's layer.
  GroundSurface defaultGround;               ///< Its stiffness is each wheel's own.
  bool groundParticles = true;
  bool autoReset = true;  ///< A car that lies on its side or roof is put back on its wheels.

  std::vector<AudioClipPtr> blowClips;
  std::vector<AudioClipPtr> gearShiftClips;
  std::vector<AudioClipPtr> crashClips;
};

}  // namespace platform
