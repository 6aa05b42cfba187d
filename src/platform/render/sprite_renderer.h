// A flat, unlit, see-through picture in the world, in its object's x-y plane.
#pragma once

#include "platform/render/listed.h"
#include "platform/render/texture.h"

namespace platform {

class SpriteRenderer : public Listed<SpriteRenderer> {
 public:
  TexturePtr texture;  ///< None is plain white.
  Color color = kWhite;
  Vec2 size{1};             ///< Metres, centred on the object, before its scale.
  bool additive = false;    ///< Added to what lies behind, as a glow is.
  bool faceCamera = false;  ///< Ignores the object's rotation.
};

}  // namespace platform
