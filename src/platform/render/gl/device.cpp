#include "platform/render/gl/device.h"

#include <GLES3/gl3.h>

namespace platform {

void Device::DrawTriangles(IndexRange range) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
  stats.triangles += static_cast<int>(range.count / 3);
  ++stats.drawCalls;
}

void Switch(unsigned capability, bool on) {
  (on ? glEnable : glDisable)(capability);
}

void SetScissor(Vec4 edges) {
  constexpr float kLargest = 1 << 15;
  const glm::ivec4 box = glm::round(glm::clamp(edges, 0.0f, kLargest));
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
}

}  // namespace platform
