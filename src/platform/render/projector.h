// Throws a picture along its object's forward axis: the blob under a car, or its LED glow.
#pragma once

#include "platform/render/listed.h"
#include "platform/render/material.h"

namespace platform {

/// Pitch it 90 degrees to point it at the ground. It falls on solid surfaces that face it, except
/// those below its own parent object.
class Projector : public Listed<Projector> {
 public:
  /// An additive material lights the surface; any other is blended over it. Its strength is the
  /// texture's alpha x the colour's x `opacity`; without a texture it is a soft rounded rectangle.
  MaterialPtr material;
  float orthographicSize = 2.5f;  ///< Metres: half the picture's height (the object's y).
  float aspectRatio = 0.5f;       ///< Width over height.
  float farClip = 4;              ///< Metres; it fades out over the second half.
  LayerBits ignoreLayers = 0;
};

}  // namespace platform
