// Draws the widgets' triangles over the finished picture.
#pragma once

#include "platform/render/gl/device.h"

namespace platform {

class OverlayPass {
 public:
  explicit OverlayPass(GpuDevice& device);

  void Draw(const Overlay& overlay, DrawTarget target);

 private:
  GpuDevice& device_;
  Program plain_;
  Program textured_;
  GlObject layout_{GlObject::Kind::kVertexArray};
  GlObject vertices_{GlObject::Kind::kBuffer};
  GlObject indices_{GlObject::Kind::kBuffer};
};

}  // namespace platform
