/*
 * Keeps a frame buffer's pictures in step with the format its user asks for: a request equal to
 * the last changes nothing, while another deletes the pictures and attaches new ones, as textures
 * or, with samples, as renderbuffers. Prepare binds the frame buffer only when it rebuilds, so
 * call Bind on the returned target before drawing.
 */
#include "platform/render/gl/frame_buffer.h"

#include <GLES3/gl3.h>

namespace platform {

void DrawTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glViewport(0, 0, size.x, size.y);
}

void DrawTarget::CopyTo(DrawTarget other, bool withDepth) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.name);
  // GL accepts linear filtering for colour only, so a copy with depth needs two targets of equal
  // size.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y,
                    GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0),
                    size == other.size ? GL_NEAREST : GL_LINEAR);
}

DrawTarget FrameBuffer::Prepare(const Format& format) {
  if (format != format_) {
    format_ = format;
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    color_.reset();
    depth_.reset();
    if (format.color) {
      Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    if (format.depth) {
      Attach(depth_, GL_DEPTH_ATTACHMENT,
             format.depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24);
    }
  }
  return Target();
}

void FrameBuffer::Release() {
  if (!color_ && !depth_) {
    return;
  }
  // A deleted picture lives on in any frame buffer it is attached to, except the bound one.
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  color_.reset();
  depth_.reset();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Otherwise a Prepare with the former format would find nothing changed and return a target
  // without pictures.
  format_ = {};
}

void FrameBuffer::Attach(std::optional<GlObject>& store, unsigned attachment,
                         unsigned pixelFormat) const {
  // A size of 0 by 0 gets storage of 1 by 1, as GL rejects less; Target still reports 0 by 0.
  const PixelSize size = glm::max(format_.size, 1);
  if (format_.samples > 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, store.emplace(GlObject::Kind::kRenderBuffer));
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format_.samples, pixelFormat, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *store);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, store.emplace(GlObject::Kind::kTexture));
  glTexStorage2D(GL_TEXTURE_2D, 1, pixelFormat, size.x, size.y);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, *store, 0);
}

}  // namespace platform
