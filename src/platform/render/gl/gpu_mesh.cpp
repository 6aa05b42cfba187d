#include "platform/render/gl/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <type_traits>
#include <unordered_map>

#include "platform/base/log.h"

namespace platform {
namespace {

constexpr std::uint32_t kClusterIndices = 3 * GpuMesh::kClusterTriangles;
// Metres: the longest side of a piece's box. A run of triangles that would reach farther is cut
// there, or the whole of a long road or of a row of the ground would be drawn for a bit in sight.
constexpr float kPieceReach = 40;
constexpr std::uint32_t kNoVertex = ~0u;
constexpr float kPieceSteps = 255;  // Across a cluster's box, on each axis.

// Normals are kept as floats: packed into ten bits an axis they took a fifth less memory, but the
// software driver unpacked them so slowly that frames took 4 to 5 % longer.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  Color32 color;
};
// Nine in ten of a city's vertices have no texture coordinates. Their shaders read (0, 0), which
// GL gives an input that no buffer feeds.
struct TexturedVertex {
  Vec3 position;
  Vec3 normal;
  Color32 color;
  Vec2 uv;
};
constexpr unsigned kUvInput = 2;

template <class T>
T ValueOr(const std::vector<T>& values, std::size_t index, T fallback) {
  return index < values.size() ? values[index] : fallback;
}

/// Fills the bound vertex buffer from `mesh`, and points the shader's inputs at it.
template <class V>
void UploadVertices(const Mesh& mesh) {
  std::vector<V> packed(mesh.vertices.size());
  for (std::size_t i = 0; i < packed.size(); ++i) {
    V& vertex = packed[i];
    vertex.position = mesh.vertices[i];
    vertex.normal = Normalized(ValueOr(mesh.normals, i, kUp));
    vertex.color = ValueOr(mesh.colors, i, {});
    if constexpr (std::is_same_v<V, TexturedVertex>) {
      vertex.uv = ValueOr(mesh.uvs, i, {});
    }
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(packed).size_bytes()),
               packed.data(), GL_STATIC_DRAW);
  BindVertexInput(0, 3, sizeof(V), offsetof(V, position));
  BindVertexInput(1, 3, sizeof(V), offsetof(V, normal));
  BindVertexInput(3, 0, sizeof(V), offsetof(V, color));
  if constexpr (std::is_same_v<V, TexturedVertex>) {
    BindVertexInput(kUvInput, 2, sizeof(V), offsetof(V, uv));
  } else {
    glDisableVertexAttribArray(kUvInput);
  }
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
    if (!mesh.keepArrays) {
      // Meshes are shared as const for drawing, but none is made const.
      const_cast<Mesh&>(mesh).ReleaseArrays();
    }
  }
  return copy;
}

const GpuMesh& GpuMesh::CoarseOf(const Mesh& mesh, float cell) {
  GpuMesh& fine = const_cast<GpuMesh&>(Of(mesh));
  if (!fine.coarse_ || fine.coarse_->revision_ != mesh.revision || fine.coarseCell_ != cell) {
    fine.coarse_ = std::make_unique<GpuMesh>();
    fine.coarse_->revision_ = mesh.revision;
    fine.coarseCell_ = cell;
    const Mesh coarse = Coarsened(mesh, cell);
    fine.coarse_->Upload(coarse);
    fine.coarse_->FindClusters(coarse);
  }
  return *fine.coarse_;
}

Mesh Coarsened(const Mesh& mesh, float cell) {
  Mesh coarse;
  std::unordered_map<std::uint64_t, std::uint32_t> cells;
  std::vector<std::uint32_t> merged(mesh.vertices.size());
  std::vector<float> counts;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // 21 bits an axis hold any place in the map, even at a centimetre.
    const glm::i64vec3 at = glm::floor(mesh.vertices[i] / cell) + Vec3(1 << 20);
    const auto key = static_cast<std::uint64_t>(at.x | at.y << 21 | at.z << 42);
    const auto [found, added] = cells.try_emplace(key, coarse.vertices.size());
    if (added) {
      coarse.vertices.emplace_back();
      counts.push_back(0);
    }
    merged[i] = found->second;
    coarse.vertices[found->second] += mesh.vertices[i];
    ++counts[found->second];
  }
  for (std::size_t i = 0; i < coarse.vertices.size(); ++i) {
    coarse.vertices[i] /= counts[i];
  }
  const auto mergedOf = [&merged](std::uint32_t index) {
    return index < merged.size() ? merged[index] : kNoVertex;
  };
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const std::uint32_t a = mergedOf(mesh.triangles[i]);
    const std::uint32_t b = mergedOf(mesh.triangles[i + 1]);
    const std::uint32_t c = mergedOf(mesh.triangles[i + 2]);
    // A mesh that names vertices it lacks is reported when it is drawn.
    if (a != b && b != c && c != a && std::max({a, b, c}) != kNoVertex) {
      coarse.triangles.insert(coarse.triangles.end(), {a, b, c});
    }
  }
  return coarse;
}

void GpuMesh::Bind() const {
  glBindVertexArray(layout_);
}

void GpuMesh::Upload(const Mesh& mesh) {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  if (!mesh.uvs.empty()) {
    UploadVertices<TexturedVertex>(mesh);
  } else {
    UploadVertices<Vertex>(mesh);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(std::span(mesh.triangles).size_bytes()),
               mesh.triangles.data(), GL_STATIC_DRAW);
}

Bounds GpuMesh::Piece::Within(const Bounds& cluster) const {
  const auto at = [&cluster](const std::array<std::uint8_t, 3>& steps) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) {
      const float step = steps[axis];
      // The ends are the cluster's own, untouched by rounding.
      point[axis] = step == 0 ? cluster.min[axis]
                    : step == kPieceSteps
                        ? cluster.max[axis]
                        : glm::mix(cluster.min[axis], cluster.max[axis], step / kPieceSteps);
    }
    return point;
  };
  return {at(low), at(high)};
}

void GpuMesh::FindClusters(const Mesh& mesh) {
  clusters.clear();
  pieces_.clear();
  bounds = {};
  const std::uint32_t total = 3 * mesh.TriangleCount();
  std::vector<std::size_t> firstPieces;
  std::vector<Bounds> pieceBounds;
  for (std::uint32_t first = 0; first < total; first += 3) {
    Bounds triangle;
    for (const std::uint32_t index : std::span(&mesh.triangles[first], 3)) {
      if (index >= mesh.vertices.size()) {
        Log::Error("Mesh '" + mesh.name + "' names a vertex that it does not have");
        clusters.clear();
        pieces_.clear();
        return;
      }
      triangle.Include(mesh.vertices[index]);
    }
    const bool newCluster = first % kClusterIndices == 0;
    if (newCluster) {
      clusters.push_back({.indices = {first, 0}});
      firstPieces.push_back(pieces_.size());
    }
    Cluster& cluster = clusters.back();
    cluster.indices.count += 3;
    cluster.bounds.Include(triangle.min);
    cluster.bounds.Include(triangle.max);

    Bounds grown = triangle;
    if (!newCluster) {
      grown.Include(pieceBounds.back().min);
      grown.Include(pieceBounds.back().max);
    }
    const Vec3 size = grown.Size();
    if (newCluster || std::max({size.x, size.y, size.z}) > kPieceReach) {
      pieces_.push_back({.triangles = 1});
      pieceBounds.push_back(triangle);
    } else {
      ++pieces_.back().triangles;
      pieceBounds.back() = grown;
    }
    bounds.Include(triangle.min);
    bounds.Include(triangle.max);
  }
  clusters.shrink_to_fit();
  pieces_.shrink_to_fit();
  firstPieces.push_back(pieces_.size());
  for (std::size_t i = 0; i < clusters.size(); ++i) {
    Cluster& cluster = clusters[i];
    cluster.pieces =
        std::span(pieces_).subspan(firstPieces[i], firstPieces[i + 1] - firstPieces[i]);
    const Vec3 size = cluster.bounds.Size();
    for (std::size_t j = firstPieces[i]; j < firstPieces[i + 1]; ++j) {
      // A step more on either side keeps the box around its triangles despite rounding.
      const Vec3 low = glm::floor((pieceBounds[j].min - cluster.bounds.min) / size * kPieceSteps);
      const Vec3 high = glm::ceil((pieceBounds[j].max - cluster.bounds.min) / size * kPieceSteps);
      for (int axis = 0; axis < 3; ++axis) {
        const bool flat = !(size[axis] > 0);
        pieces_[j].low[axis] =
            static_cast<std::uint8_t>(flat ? 0 : glm::clamp(low[axis] - 1, 0.0f, kPieceSteps));
        pieces_[j].high[axis] = static_cast<std::uint8_t>(
            flat ? kPieceSteps : glm::clamp(high[axis] + 1, 0.0f, kPieceSteps));
      }
    }
  }
}

}  // namespace platform
