// The sun's shadow map, covering the ground ahead of the camera.
#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/view.h"

namespace platform {

class ShadowPass {
 public:
  explicit ShadowPass(GpuDevice& device);

  /// If the view has a sun with shadows: draws the map, binds it, and tells the view where it lies.
  void Draw(View& view);

 private:
  void Place(View& view, int texels);

  GpuDevice& device_;
  Program program_;
  FrameBuffer map_;
  Vec3 centre_;  ///< Of the last map drawn.
};

}  // namespace platform
