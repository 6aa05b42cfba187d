// Fills what the solid things left uncovered with the sky: its gradient, stars, sun, moon and
// clouds.
#pragma once

#include "platform/render/gl/quad_batch.h"
#include "platform/render/gl/stock_pictures.h"
#include "platform/render/gl/surface_painter.h"

namespace platform {

class SkyPass {
 public:
  explicit SkyPass(const StockPictures& pictures);

  /// The view must show a sky.
  void Draw(const View& view, SurfacePainter& painter);

 private:
  void StartLayer(Shading shading, const TexturePtr& picture);
  void AddStars(const SkyLook& sky);
  void AddSunAndMoon(const View& view, const SkyLook& sky);
  void AddClouds(const SkyLook& sky, Color haze);

  const StockPictures& pictures_;
  Mesh dome_;
  Material domeMaterial_;
  QuadBatch batch_;
};

}  // namespace platform
