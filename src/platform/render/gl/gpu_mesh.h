// A mesh as GL holds it, with the bounds by which parts of it are culled.
#pragma once

#include <array>
#include <span>

#include "platform/render/gl/gl_object.h"
#include "platform/render/mesh.h"

namespace platform {

struct IndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

class GpuMesh : public GpuData {
 public:
  /// Consecutive triangles near each other, which builders tend to add one after another. A city
  /// has tens of thousands, so each keeps its box in steps of its cluster's, rounded outwards.
  struct Piece {
    std::uint8_t triangles = 0;
    std::array<std::uint8_t, 3> low{};
    std::array<std::uint8_t, 3> high{};

    /// At least the box of its triangles, given that of its cluster.
    Bounds Within(const Bounds& cluster) const;
  };
  /// A run of up to `kClusterTriangles` consecutive triangles, left out as a whole beyond a
  /// renderer's reach, made of the pieces that are left out where they cannot be seen.
  static constexpr std::uint32_t kClusterTriangles = 128;
  struct Cluster {
    IndexRange indices;
    Bounds bounds;
    std::span<const Piece> pieces;
  };

  std::vector<Cluster> clusters;
  Bounds bounds;

  /// The mesh's copy, made or refreshed as needed.
  static const GpuMesh& Of(const Mesh& mesh);
  /// A copy with the vertices within each cube of side `cell` metres merged into one.
  static const GpuMesh& CoarseOf(const Mesh& mesh, float cell);

  void Bind() const;

 private:
  void Upload(const Mesh& mesh);
  void FindClusters(const Mesh& mesh);

  GlObject layout_{GlObject::Kind::kVertexArray};
  GlObject vertices_{GlObject::Kind::kBuffer};
  GlObject indices_{GlObject::Kind::kBuffer};
  int revision_ = -1;
  std::vector<Piece> pieces_;  ///< Those of all the clusters, in order.
  std::unique_ptr<GpuMesh> coarse_;
  float coarseCell_ = 0;
};

/// `mesh` with the vertices within each cube of side `cell` merged at their mean, and without the
/// triangles that that folds away.
Mesh Coarsened(const Mesh& mesh, float cell);

/// Feeds a shader's input from the bound vertex buffer: floats, or a `Color32` when `floats` is 0.
void BindVertexInput(unsigned location, int floats, int stride, std::size_t offset);

}  // namespace platform
