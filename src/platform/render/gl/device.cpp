#include "platform/render/gl/device.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace platform {
namespace {

// In software one thread transforms triangles and the others fill them, but only once they are
// flushed. Handing them over in lots of this size keeps both busy at once.
constexpr int kTrianglesPerFlush = 10000;

bool DriverSays(GLenum topic, const char* word) {
  return std::strstr(reinterpret_cast<const char*>(glGetString(topic)), word) != nullptr;
}

}  // namespace

// In software, anisotropic filtering costs more than all the rest of a frame.
GpuDevice::GpuDevice()
    : software(DriverSays(GL_RENDERER, "llvmpipe")),
      textures(!software && DriverSays(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {}

void GpuDevice::DrawTriangles(IndexRange range) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
  const auto triangles = static_cast<int>(range.count / 3);
  stats.triangles += triangles;
  ++stats.drawCalls;
  unflushed_ += triangles;
  if (software && unflushed_ >= kTrianglesPerFlush) {
    unflushed_ = 0;
    glFlush();
  }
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
