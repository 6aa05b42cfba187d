// Somewhere to draw: the context's own surface, or a picture that can be read back as a texture.
#pragma once

#include <optional>

#include "platform/math/math.h"
#include "platform/render/gl/gl_object.h"

namespace platform {

using PixelSize = glm::ivec2;

/// Names a frame buffer; 0 is the context's surface.
struct DrawTarget {
  unsigned name = 0;
  PixelSize size;

  /// Directs drawing to the whole of it.
  void Bind() const;
  /// Stretches the picture over `other`, resolving its samples if it has several.
  void CopyTo(DrawTarget other, bool withDepth = false) const;
};

class FrameBuffer {
 public:
  struct Format {
    PixelSize size;
    bool color = true;
    bool depth = false;
    int depthBits = 24;  ///< 16 or 24.
    int samples = 0;     ///< With any, it cannot be read as a texture, only copied.

    friend bool operator==(const Format&, const Format&) = default;
  };

  /// Gives it that format, losing the picture if it had another.
  DrawTarget Prepare(const Format& format);
  /// Gives back the memory of its pictures, until it is next prepared.
  void Release();
  DrawTarget Target() const { return {name_, format_.size}; }
  unsigned ColorTexture() const { return *color_; }
  unsigned DepthTexture() const { return *depth_; }

 private:
  void Attach(std::optional<GlObject>& store, unsigned attachment, unsigned pixelFormat) const;

  GlObject name_{GlObject::Kind::kFrameBuffer};
  std::optional<GlObject> color_;
  std::optional<GlObject> depth_;
  Format format_;
};

}  // namespace platform
