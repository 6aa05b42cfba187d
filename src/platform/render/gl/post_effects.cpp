#include "platform/render/gl/post_effects.h"

#include <GLES3/gl3.h>

#include <utility>

namespace platform {
namespace {

constexpr char kShared[] =
    "VARYING vec2 vUv;\nuniform sampler2D uTexture;\nuniform vec4 uSettings;\n";

// One triangle that covers the screen.
constexpr char kVertex[] = R"(
void main() {
  vUv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr char kCopy[] = "void main() { outColor = texture(uTexture, vUv); }";

// The settings' x and y are the step from one tap to the next.
constexpr char kGauss[] = R"(
vec4 Pair(float steps) {
  return texture(uTexture, vUv + uSettings.xy * steps) + texture(uTexture, vUv - uSettings.xy * steps);
}
void main() { outColor = 0.3 * texture(uTexture, vUv) + 0.24 * Pair(1.0) + 0.11 * Pair(2.0); }
)";

// The settings' x is the smear's length; the middle of the picture stays sharp. Neighbouring pixels
// take their taps at different places, which hides how few there are.
constexpr char kSmear[] = R"(
void main() {
  vec2 outward = vUv - 0.5;
  vec2 stride = outward * (uSettings.x * smoothstep(0.2, 0.6, length(outward)) / 3.0);
  vec2 first = vUv - stride * fract(dot(gl_FragCoord.xy, vec2(0.5, 0.25)));
  outColor = (texture(uTexture, first) + texture(uTexture, first - stride) +
              texture(uTexture, first - 2.0 * stride)) / 3.0;
}
)";

// Taps are taken in opposite pairs: a point that lies behind the middle of a pair is in a crease,
// while a flat surface at any slant lies exactly between them. The settings are the radius as a
// share of the picture at one metre (x and y), the radius in metres, and the strength.
constexpr char kOcclusion[] = R"(
uniform sampler2D uSecond;
uniform vec4 uDepthMap;
float Nearness(ivec2 pixel) { return texelFetch(uSecond, pixel, 0).r * uDepthMap.x + uDepthMap.y; }
void main() {
  ivec2 size = textureSize(uSecond, 0);
  ivec2 here = ivec2(gl_FragCoord.xy) * 2;
  ivec2 room = min(here, size - 1 - here);
  float nearness = Nearness(here);
  float turn = fract(dot(floor(gl_FragCoord.xy), vec2(0.25, 0.625)));
  float sum = 0.0;
  for (int i = 0; i < 4; ++i) {
    float angle = (float(i) + turn) * 2.4;
    float reach = (float(i) + turn + 0.5) / 4.5;
    vec2 wanted = vec2(cos(angle), sin(angle)) * uSettings.xy * vec2(size) * (nearness * reach);
    ivec2 offset = clamp(ivec2(wanted), -room, room);
    float between = 2.0 / (Nearness(here + offset) + Nearness(here - offset));
    float sunk = (1.0 / nearness - between) / uSettings.z;
    sum += saturate(sunk * 2.0 / reach - 0.1) * saturate(2.0 - 2.0 * sunk);
  }
  outColor = vec4(vec3(1.0 - uSettings.w * sum / 4.0), 1.0);
}
)";

template <class Effect>
const Effect* EnabledOn(const Camera& camera) {
  const Ref<Effect> effect = camera.Get<Effect>();
  return effect && effect->Enabled() ? effect.Get() : nullptr;
}

}  // namespace

ActiveEffects::ActiveEffects(const Camera& camera)
    : occlusion(camera.orthographic ? nullptr : EnabledOn<AmbientOcclusionEffect>(camera)),
      motionBlur(EnabledOn<MotionBlurEffect>(camera)),
      blur(EnabledOn<BlurEffect>(camera)) {}

PostEffects::PostEffects(GpuDevice& device)
    : device_(device),
      copy_(kShared, kVertex, kCopy),
      gauss_(kShared, kVertex, kGauss),
      smear_(kShared, kVertex, kSmear),
      occlusion_(kShared, kVertex, kOcclusion) {}

void PostEffects::Apply(const View& view, const ActiveEffects& effects, FrameBuffer& scene,
                        DrawTarget output) {
  used_ = true;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  if (effects.occlusion) {
    Occlude(view, *effects.occlusion, scene);
  }
  if (effects.blur) {
    Blur(view, *effects.blur, scene, output);
    return;
  }
  if (effects.motionBlur) {
    Run(smear_, Vec4(effects.motionBlur->strength), scene, output);
  } else {
    Run(copy_, {}, scene, output);
  }
}

void PostEffects::ReleaseUnused() {
  if (!std::exchange(used_, false)) {
    half_.Release();
    quarter_.Release();
    spare_.Release();
  }
}

void PostEffects::Occlude(const View& view, const AmbientOcclusionEffect& effect,
                          FrameBuffer& scene) {
  const Mat4 projection = view.camera.ProjectionMatrix();
  const Vec2 reach = Vec2(projection[0][0], projection[1][1]) * (effect.radius / 2);
  const Vec2 nearness = 1.0f / Vec2(view.camera.nearClip, view.camera.farClip);
  occlusion_.Use();
  occlusion_.Set("uDepthMap", Vec4(nearness.y - nearness.x, nearness.x, 0, 0));
  device_.textures.BindDepth(kSecondUnit, scene);
  const DrawTarget half = half_.Prepare({.size = glm::max(view.size / 2, 1)});
  Run(occlusion_, {reach, effect.radius, effect.intensity}, scene, half);
  Soften(half_, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  Run(copy_, {}, half_, scene.Target());
  glDisable(GL_BLEND);
}

void PostEffects::Blur(const View& view, const BlurEffect& effect, const FrameBuffer& scene,
                       DrawTarget output) {
  constexpr float kSpacingPerSize = 0.0022f;  // Of the picture's height.
  Run(copy_, {}, scene, half_.Prepare({.size = glm::max(view.size / 2, 1)}));
  const DrawTarget quarter = quarter_.Prepare({.size = glm::max(view.size / 4, 1)});
  Run(copy_, {}, half_, quarter);
  const float spacing = effect.blurSize * kSpacingPerSize * quarter.size.y;
  Soften(quarter_, spacing / 2);
  Soften(quarter_, spacing);
  Run(copy_, {}, quarter_, output);
}

void PostEffects::Soften(FrameBuffer& picture, float spacing) {
  const PixelSize size = picture.Target().size;
  Run(gauss_, {spacing / size.x, 0, 0, 0}, picture, spare_.Prepare({.size = size}));
  Run(gauss_, {0, spacing / size.y, 0, 0}, spare_, picture.Target());
}

void PostEffects::Run(Program& program, Vec4 settings, const FrameBuffer& input,
                      DrawTarget output) {
  output.Bind();
  program.Use();
  program.Set("uSettings", settings);
  device_.textures.BindColor(kTextureUnit, input);
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++device_.stats.triangles;
  ++device_.stats.drawCalls;
}

}  // namespace platform
