// Turns draw items into GL calls: picks the shader for each, and sets its state and uniforms.
#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/draw_list.h"

namespace platform {

class SurfacePainter {
 public:
  explicit SurfacePainter(GpuDevice& device) : device_(device) {}

  /// Everything drawn until the next call is seen by `view`.
  void Begin(const View& view);
  void Draw(const DrawItem& item);
  /// Draws `part` again with `picture` thrown on it; `toPicture` takes the world to a unit cube.
  void DrawProjected(const DrawItem& part, const Material& picture, const Mat4& toPicture);

 private:
  Program& Use(unsigned features);
  void ApplyMaterial(Program& program, const Material& material, unsigned features);
  void Submit(Program& program, const DrawItem& item);

  GpuDevice& device_;
  const View* view_ = nullptr;
  GlObject viewBlock_{GlObject::Kind::kBuffer};
  std::unordered_map<unsigned, std::unique_ptr<Program>> programs_;  ///< Those of this scene.
  int scene_ = 0;
  CubeMapPtr outdoors_;
};

/// Takes clip space, -1..1, to texture space, 0..1.
Mat4 ToUnitCube(const Mat4& toClip);

/// Sets which faces of `item` are drawn, allowing for a transform that mirrors it.
void ChooseFaces(const DrawItem& item, const Mat4& model);

}  // namespace platform
