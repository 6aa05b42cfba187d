/*
 * Uploads textures and cube maps when they are first bound, and pairs them with sampler objects
 * that decide filtering and wrapping. The GL copy hangs on the asset itself and is made anew once
 * its context is gone; a 2D texture is also refreshed when its revision changes. Binding can
 * therefore upload, which relies on BindTo leaving a spare unit active. Call SetQuality before
 * binding cube maps or mipmapped scene textures, since it alone configures their samplers.
 */
#include "platform/render/gl/gpu_texture.h"

#include <GLES3/gl3.h>

#include <span>

#include "platform/render/mipmaps.h"

namespace platform {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // From EXT_texture_filter_anisotropic.
constexpr float kHighAnisotropy = 4;

struct GpuCube : GpuData {
  GlObject name{GlObject::Kind::kTexture};
};

/// Fills the bound `target` with `pixels`, and with each of its smaller levels if `mipmaps`. GL
/// could make those, but when the software driver made them it went on holding up to a dozen
/// cube maps after they were deleted, 7 MB, as it does the textures of the scenes it keeps.
void Upload(GLenum target, int width, int height, std::span<const Color32> pixels, bool mipmaps) {
  glTexImage2D(target, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  Picture level;
  for (int mip = 1; mipmaps && (width > 1 || height > 1); ++mip) {
    // From the second pass on, `pixels` views `level` itself. Halved has finished reading it
    // before the assignment replaces it, and the span is then pointed at the new pixels.
    level = Halved(width, height, pixels);
    width = level.width;
    height = level.height;
    pixels = level.pixels;
    glTexImage2D(target, mip, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

void BindTo(TextureUnit unit, GLuint texture, GLuint sampler) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(unit == kCubeUnit ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, texture);
  glBindSampler(unit, sampler);
  // Uploads bind on the active unit, so leave one active that no shader reads.
  glActiveTexture(GL_TEXTURE0 + kCubeUnit + 1);
}

}  // namespace

GpuTexture& GpuTexture::Of(const Texture& texture) {
  if (!texture.gpu || !static_cast<GpuTexture&>(*texture.gpu).pixels_.Alive()) {
    texture.gpu = std::make_shared<GpuTexture>();
  }
  auto& copy = static_cast<GpuTexture&>(*texture.gpu);
  if (copy.revision_ == texture.revision) {
    return copy;
  }
  copy.revision_ = texture.revision;
  if (texture.pixels.empty()) {
    // Prepare binds the new target's frame buffer, and this can run in the middle of a pass, so
    // the one being drawn to is bound again afterwards. Reading is directed to it as well.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    copy.target.emplace().Prepare({.size = {texture.width, texture.height}, .depth = true});
    glBindFramebuffer(GL_FRAMEBUFFER, drawing);
    return copy;
  }
  glBindTexture(GL_TEXTURE_2D, copy.pixels_);
  Upload(GL_TEXTURE_2D, texture.width, texture.height, texture.pixels, texture.mipmaps);
  return copy;
}

void TextureBinder::Sampler::Configure(int minFilter, bool repeat) const {
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glSamplerParameteri(*this, GL_TEXTURE_MIN_FILTER, minFilter);
  // GL takes no mipmap filter for magnification, so GL_LINEAR_MIPMAP_LINEAR becomes GL_LINEAR
  // here.
  glSamplerParameteri(*this, GL_TEXTURE_MAG_FILTER,
                      minFilter == GL_NEAREST ? minFilter : GL_LINEAR);
  glSamplerParameteri(*this, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(*this, GL_TEXTURE_WRAP_T, wrap);
}

TextureBinder::TextureBinder(bool anisotropyOffered) : anisotropyOffered_(anisotropyOffered) {
  for (const bool repeat : {false, true}) {
    plain_[repeat].Configure(GL_LINEAR, repeat);
    smooth_[repeat].Configure(GL_LINEAR_MIPMAP_LINEAR, repeat);
  }
  nearest_.Configure(GL_NEAREST, false);
  shadow_.Configure(GL_LINEAR, false);
  // Makes a lookup return the outcome of comparing a reference depth with the stored one, passing
  // where the reference is less or equal.
  glSamplerParameteri(shadow_, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glSamplerParameteri(shadow_, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

void TextureBinder::SetQuality(RenderQuality quality) {
  // `quality_` starts empty, so the first call gets past this whatever the quality.
  if (quality_ == quality) {
    return;
  }
  quality_ = quality;
  const bool high = quality == RenderQuality::kHigh;
  for (const bool repeat : {false, true}) {
    scene_[repeat].Configure(high ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST, repeat);
    // Without the extension GL would report an error for this parameter. With it, 1 undoes the
    // higher setting when quality drops.
    if (anisotropyOffered_) {
      glSamplerParameterf(scene_[repeat], kMaxAnisotropy, high ? kHighAnisotropy : 1);
    }
  }
}

void TextureBinder::Bind(TextureUnit unit, const Texture& texture) const {
  // A mipmap filter would make a texture uploaded with one level incomplete, and it would sample
  // as black, so those use `plain_`.
  BindTo(unit, GpuTexture::Of(texture).Name(), (texture.mipmaps ? scene_ : plain_)[texture.repeat]);
}

void TextureBinder::BindFlat(const Texture& texture) const {
  BindTo(kTextureUnit, GpuTexture::Of(texture).Name(),
         (texture.mipmaps ? smooth_ : plain_)[texture.repeat]);
}

void TextureBinder::BindCube(const CubeMap& cube) const {
  // No revision is compared: once uploaded, changed faces are not noticed while the context lasts.
  if (!cube.gpu || !static_cast<GpuCube&>(*cube.gpu).name.Alive()) {
    const auto copy = std::make_shared<GpuCube>();
    glBindTexture(GL_TEXTURE_CUBE_MAP, copy->name);
    for (GLenum face = 0; face < cube.faces.size(); ++face) {
      Upload(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, cube.size, cube.size, cube.faces[face], true);
    }
    cube.gpu = copy;
  }
  BindTo(kCubeUnit, static_cast<GpuCube&>(*cube.gpu).name, scene_[false]);
}

void TextureBinder::BindColor(TextureUnit unit, const FrameBuffer& buffer) const {
  BindTo(unit, buffer.ColorTexture(), plain_[false]);
}

void TextureBinder::BindDepth(TextureUnit unit, const FrameBuffer& buffer) const {
  // GL does not filter plain depth values linearly, hence the nearest sampler. The buffer must
  // have been prepared with depth and without samples, or there is no texture to bind.
  BindTo(unit, buffer.DepthTexture(), nearest_);
}

void TextureBinder::BindShadowMap(const FrameBuffer& buffer) const {
  BindTo(kShadowUnit, buffer.DepthTexture(), shadow_);
}

}  // namespace platform
