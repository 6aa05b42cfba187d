// The sun's shadow map, covering the ground ahead of the camera.
#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/draw_list.h"
#include "platform/render/gl/view.h"

namespace platform {

class ShadowPass {
 public:
  explicit ShadowPass(GpuDevice& device);

  /// If the view has a sun with shadows: tells the view where the map lies, and gives what casts
  /// shadows into it.
  std::vector<DrawItem> Plan(View& view);
  /// If the view has a map: draws `casters` into it and binds it.
  void Draw(const View& view, const std::vector<DrawItem>& casters);

 private:
  void Place(View& view, int texels);
  /// The map's side at the quality being drawn.
  int TexelsAcross() const;

  GpuDevice& device_;
  Program program_;
  FrameBuffer map_;
  Vec3 centre_;  ///< Of the last map drawn.
};

}  // namespace platform
