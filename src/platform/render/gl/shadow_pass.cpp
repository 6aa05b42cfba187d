#include "platform/render/gl/shadow_pass.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/surface_painter.h"

namespace platform {
namespace {

constexpr int kTexelsByQuality[] = {1024, 1024, 2048};
constexpr float kAheadShare = 0.36f;  // Of the map's side: how far its centre lies ahead.
constexpr float kHalfDepth = 250;     // Metres along the light, either way from the centre.
// Steps of 7.6 mm over that depth are fine enough behind the lift along the normal, and in software
// the map is read faster than with 24 bits.
constexpr int kDepthBits = 16;
constexpr float kOffsetSlope = 1;  // Of glPolygonOffset: depth per texel of slope,
constexpr float kOffsetSteps = 1;  // and steps of depth.

constexpr char kVertex[] = R"(
layout(location = 0) in vec4 aPosition;
uniform mat4 uToClip;
void main() { gl_Position = uToClip * aPosition; }
)";

}  // namespace

ShadowPass::ShadowPass(GpuDevice& device)
    : device_(device), program_("", kVertex, "void main() {}") {}

void ShadowPass::Place(View& view, int texels) {
  view.shadowMetres = view.environment.shadowDistance / (0.5f + kAheadShare);
  view.shadowTexel = 1.0f / texels;
  const Quat light = view.sun->transform().Rotation();
  const Vec3 wanted =
      view.pose.position + view.pose.rotation * kForward * (view.shadowMetres * kAheadShare);
  // Moving by whole texels from where it was keeps the edges still, even while the sun turns.
  const float texel = view.shadowMetres * view.shadowTexel;
  const Vec3 steps = glm::round(glm::conjugate(light) * (wanted - centre_) / texel);
  centre_ = IsFinite(steps) ? centre_ + light * (steps * texel) : Vec3();
  const float half = view.shadowMetres / 2;
  view.toShadow = glm::ortho(-half, half, -half, half, -kHalfDepth, kHalfDepth) *
                  glm::translate(glm::mat4_cast(glm::conjugate(light)), -centre_);
}

std::vector<DrawItem> ShadowPass::Plan(View& view) {
  if (!view.camera.atmosphere || view.camera.targetTexture || !view.sun ||
      view.sun->shadows == LightShadows::kNone) {
    return {};
  }
  Place(view, TexelsAcross());
  return FindShadowCasters(view, Frustum(*view.toShadow));
}

void ShadowPass::Draw(const View& view, const std::vector<DrawItem>& casters) {
  if (!view.toShadow) {
    return;
  }
  map_.Prepare({.size = PixelSize(TexelsAcross()),
                .color = false,
                .depth = true,
                .depthBits = kDepthBits})
      .Bind();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kOffsetSlope, kOffsetSteps);
  program_.Use();
  for (const DrawItem& caster : casters) {
    const Mat4& model = caster.transform->Matrix();
    program_.Set("uToClip", *view.toShadow * model);
    ChooseFaces(caster, model);
    caster.mesh->Bind();
    device_.DrawTriangles(caster.indices);
  }
  device_.textures.BindShadowMap(map_);
}

int ShadowPass::TexelsAcross() const {
  return kTexelsByQuality[static_cast<int>(device_.quality)];
}

}  // namespace platform
