#include "platform/render/gl/gpu_mesh.h"

#include <GLES3/gl3.h>

#include "platform/base/log.h"

namespace platform {
namespace {

constexpr std::uint32_t kClusterIndices = 3 * 128;

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color32 color;
};

template <class T>
T ValueOr(const std::vector<T>& values, std::size_t index, T fallback) {
  return index < values.size() ? values[index] : fallback;
}

}  // namespace

void BindVertexInput(unsigned location, int floats, int stride, std::size_t offset) {
  const bool bytes = floats == 0;
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, bytes ? 4 : floats, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                        stride, reinterpret_cast<const void*>(offset));
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
  if (!mesh.gpu || !static_cast<GpuMesh&>(*mesh.gpu).layout_.Alive()) {
    mesh.gpu = std::make_shared<GpuMesh>();
  }
  auto& copy = static_cast<GpuMesh&>(*mesh.gpu);
  if (copy.revision_ != mesh.revision) {
    copy.revision_ = mesh.revision;
    copy.Upload(mesh);
    copy.FindClusters(mesh);
  }
  return copy;
}

void GpuMesh::Bind() const {
  glBindVertexArray(layout_);
}

void GpuMesh::Upload(const Mesh& mesh) {
  std::vector<Vertex> packed(mesh.vertices.size());
  for (std::size_t i = 0; i < packed.size(); ++i) {
    packed[i] = {mesh.vertices[i], ValueOr(mesh.normals, i, kUp), ValueOr(mesh.uvs, i, {}),
                 ValueOr(mesh.colors, i, {})};
  }
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, std::span(packed).size_bytes(), packed.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.triangles).size_bytes(),
               mesh.triangles.data(), GL_STATIC_DRAW);
  BindVertexInput(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  BindVertexInput(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  BindVertexInput(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
  BindVertexInput(3, 0, sizeof(Vertex), offsetof(Vertex, color));
}

void GpuMesh::FindClusters(const Mesh& mesh) {
  clusters.clear();
  bounds = {};
  const std::uint32_t total = 3 * mesh.TriangleCount();
  for (std::uint32_t first = 0; first < total; first += kClusterIndices) {
    Cluster& cluster = clusters.emplace_back();
    cluster.indices = {first, std::min(kClusterIndices, total - first)};
    for (const std::uint32_t index : std::span(&mesh.triangles[first], cluster.indices.count)) {
      if (index >= mesh.vertices.size()) {
        Log::Error("Mesh '" + mesh.name + "' names a vertex that it does not have");
        clusters.clear();
        return;
      }
      cluster.bounds.Include(mesh.vertices[index]);
    }
    bounds.Include(cluster.bounds.min);
    bounds.Include(cluster.bounds.max);
  }
}

}  // namespace platform
