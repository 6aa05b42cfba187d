/*
 * Uploads the interface's triangles afresh on each draw and paints them batch by batch in the
 * order given, so later ones cover earlier ones. The constructor records the vertex layout once in
 * a vertex array, and drawing refills the buffers behind it. Whether a batch has a texture decides
 * its program.
 */
#include "platform/render/gl/overlay_pass.h"

#include <GLES3/gl3.h>

#include <optional>

namespace platform {
namespace {

constexpr char kShared[] = "VARYING vec2 vUv;\nVARYING vec4 vColor;\n";

constexpr char kVertex[] = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uToClip;
void main() {
  gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

constexpr char kPlain[] = "void main() { outColor = vColor; }";

constexpr char kTextured[] = R"(
uniform sampler2D uTexture;
void main() { outColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace

OverlayPass::OverlayPass(GpuDevice& device)
    : device_(device), plain_(kShared, kVertex, kPlain), textured_(kShared, kVertex, kTextured) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  BindVertexInput(0, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
  BindVertexInput(1, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
  BindVertexInput(2, 0, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

void OverlayPass::Draw(const Overlay& overlay, DrawTarget target) {
  target.Bind();
  glBindVertexArray(layout_);
  // The vertex array remembers the index buffer but not this binding, so it is made again before
  // the upload.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(overlay.vertices).size_bytes()),
               overlay.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(std::span(overlay.indices).size_bytes()),
               overlay.indices.data(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has a source factor of one to keep an opaque target opaque: 0.5 over 1 gives 0.5 + 0.5 =
  // 1, where the colour's factors would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const Vec4 toClip(2.0f / Vec2(target.size), -1, -1);
  // Uniforms belong to a program, so both need the value. The textured one comes last and stays in
  // use, which `used` below relies on.
  for (Program* program : {&plain_, &textured_}) {
    program->Use();
    program->Set("uToClip", toClip);
  }
  // Batches mostly alternate between few programs and clips, and each change costs the driver a
  // new set of state, so only the changes are passed on.
  const Program* used = &textured_;
  // Empty at first, so that the first batch sets the scissor.
  std::optional<Vec4> clip;
  for (const OverlayBatch& batch : overlay.batches) {
    Program& program = batch.texture ? textured_ : plain_;
    if (&program != used) {
      program.Use();
      used = &program;
    }
    if (batch.texture) {
      device_.textures.BindFlat(*batch.texture);
    }
    if (batch.clip != clip) {
      SetScissor(batch.clip);
      clip = batch.clip;
    }
    device_.DrawTriangles({batch.firstIndex, batch.indexCount});
  }
  // Left on, the scissor would also cut later clears.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform
