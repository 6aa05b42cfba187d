// The passes that rework a finished picture: ambient occlusion and blurs.
#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/view.h"

namespace platform {

/// Those of a camera's effects that are switched on.
struct ActiveEffects {
  explicit ActiveEffects(const Camera& camera);

  bool Any() const { return occlusion || motionBlur || blur; }

  const AmbientOcclusionEffect* occlusion;
  const MotionBlurEffect* motionBlur;
  const BlurEffect* blur;
};

class PostEffects {
 public:
  explicit PostEffects(GpuDevice& device);

  /// Takes the picture in `scene`, which has its depth too, to `output`.
  void Apply(const View& view, const ActiveEffects& effects, FrameBuffer& scene, DrawTarget output);
  /// Gives back the pictures in between if no effect has needed them since the last call.
  void ReleaseUnused();

 private:
  void Occlude(const View& view, const AmbientOcclusionEffect& effect, FrameBuffer& scene);

  void Blur(const View& view, const BlurEffect& effect, const FrameBuffer& scene,
            DrawTarget output);
  /// Blurs `picture` in place, with taps that many of its pixels apart.
  void Soften(FrameBuffer& picture, float spacing);
  void Run(Program& program, Vec4 settings, const FrameBuffer& input, DrawTarget output);

  GpuDevice& device_;
  Program copy_;
  Program gauss_;
  Program smear_;
  Program occlusion_;
  GlObject noVertices_{GlObject::Kind::kVertexArray};
  FrameBuffer half_;
  FrameBuffer quarter_;
  FrameBuffer spare_;
  bool used_ = false;
};

}  // namespace platform
