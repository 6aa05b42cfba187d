// Triangles in memory. The renderer keeps its own copy and refreshes it when `revision` changes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/render/texture.h"

namespace platform {

struct Mesh : Asset {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;        ///< Empty, or one for each vertex.
  std::vector<Color32> colors;  ///< Empty, or one for each vertex; they tint the material.
  /// Three indices a triangle. Its front is where cross(b - a, c - a) points: clockwise on screen.
  std::vector<std::uint32_t> triangles;
  Bounds bounds;
  int revision = 0;  ///< Raised by both recalculations; raise it after any other change.
  /// Otherwise the renderer empties the arrays once it holds its own copy, which it cannot then
  /// make again for another context: for scenery that nothing else reads, held twice otherwise.
  bool keepArrays = true;
  mutable std::shared_ptr<GpuData> gpu;

  /// Smooth across shared vertices, weighted by area.
  void RecalculateNormals();
  void RecalculateBounds();
  /// Gives back the room that the arrays grew into while they were being filled: up to half of
  /// them, and a built city holds tens of megabytes of meshes.
  void Compact();
  /// Empties the arrays and gives back their memory; the bounds stay.
  void ReleaseArrays();
  int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
  /// A copy that can be changed without touching this one.
  std::shared_ptr<Mesh> Clone() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform
