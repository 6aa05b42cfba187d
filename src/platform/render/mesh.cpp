/*
 * Derives a mesh's normals and bounds from its vertices and triangles, and manages the memory of
 * its arrays. `Compact` and `ReleaseArrays` leave `revision` alone, since neither gives the
 * renderer anything new to copy.
 */
#include "platform/render/mesh.h"

namespace platform {

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 a = vertices[triangles[i]];
    // The cross product is twice the triangle's area long, so summing it unscaled gives the
    // weighting by area.
    const Vec3 weighted =
        glm::cross(vertices[triangles[i + 1]] - a, vertices[triangles[i + 2]] - a);
    for (std::size_t corner = i; corner < i + 3; ++corner) {
      normals[triangles[corner]] += weighted;
    }
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    // A vertex that no triangle uses, or whose sum cancels out, points up instead of dividing by
    // zero.
    normal = length > 0 ? normal / length : kUp;
  }
  ++revision;
}

void Mesh::RecalculateBounds() {
  bounds = {};
  for (const Vec3& vertex : vertices) {
    bounds.Include(vertex);
  }
  ++revision;
}

void Mesh::Compact() {
  vertices.shrink_to_fit();
  normals.shrink_to_fit();
  uvs.shrink_to_fit();
  colors.shrink_to_fit();
  triangles.shrink_to_fit();
}

void Mesh::ReleaseArrays() {
  // Assigned `{}`, a vector is only cleared; moved over, it gives back its memory.
  vertices = std::vector<Vec3>();
  normals = std::vector<Vec3>();
  uvs = std::vector<Vec2>();
  colors = std::vector<Color32>();
  triangles = std::vector<std::uint32_t>();
}

std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = std::make_shared<Mesh>(*this);
  // Otherwise both meshes would share one set of GPU data.
  copy->gpu = nullptr;
  return copy;
}

}  // namespace platform
