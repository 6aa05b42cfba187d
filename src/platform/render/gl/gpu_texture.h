// Textures and cube maps as GL holds them, and the ways in which they are sampled.
#pragma once

#include "platform/render/cube_map.h"
#include "platform/render/gl/frame_buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/renderer.h"

namespace platform {

class GpuTexture : public GpuData {
 public:
  /// For a texture without pixels, which is a camera's target: where its picture is.
  std::optional<FrameBuffer> target;
  std::int64_t lastDrawnFrame = -1;

  /// The texture's copy, made or refreshed as needed.
  static GpuTexture& Of(const Texture& texture);

  unsigned Name() const { return target ? target->ColorTexture() : pixels_; }

 private:
  GlObject pixels_{GlObject::Kind::kTexture};
  int revision_ = -1;
};

class TextureBinder {
 public:
  explicit TextureBinder(bool anisotropyOffered);

  void SetQuality(RenderQuality quality);
  void Bind(TextureUnit unit, const Texture& texture) const;
  /// Always with the best filtering that has no cost in sharpness: for widgets.
  void BindFlat(const Texture& texture) const;
  void BindCube(const CubeMap& cube) const;
  void BindColor(TextureUnit unit, const FrameBuffer& buffer) const;
  void BindDepth(TextureUnit unit, const FrameBuffer& buffer) const;
  void BindShadowMap(const FrameBuffer& buffer) const;

 private:
  struct Sampler : GlObject {
    Sampler() : GlObject(Kind::kSampler) {}
    void Configure(int minFilter, bool repeat) const;
  };

  Sampler plain_[2];   ///< Clamping, then repeating; so are the next two.
  Sampler scene_[2];   ///< With mipmaps, as the quality asks.
  Sampler smooth_[2];  ///< With blended mipmaps.
  Sampler nearest_;
  Sampler shadow_;
  bool anisotropyOffered_;
  std::optional<RenderQuality> quality_;
};

}  // namespace platform
