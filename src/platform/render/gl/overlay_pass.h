// Draws the widgets' triangles over the finished picture.
#pragma once

#include "platform/render/gl/device.h"

namespace platform {

class OverlayPass {
 public:
  explicit OverlayPass(Device& device);

  void Draw(const Overlay& overlay, DrawTarget target);

 private:
  Device& device_;
  Program plain_;
  Program textured_;
  GlObject layout_{GlObject::Kind::kVertexArray};
  GlObject vertices_{GlObject::Kind::kBuffer};
  GlObject indices_{GlObject::Kind::kBuffer};
};

}  // namespace platform
