/*
 * Turns flat shapes into vertices and triangles of one growing mesh. Shapes compute corners in
 * local space and pass them through AddVertex, which applies the current transform and colour, and
 * AddTriangle, which settles the winding. Settings affect only what is added after them, so set
 * them before the shape. Build hands the mesh over and leaves the settings as they were.
 */
#include "content/shapes/mesh_builder.h"

#include "content/shapes/outlines.h"

namespace content {

MeshBuilder& MeshBuilder::SetColor(Color color) {
  color_ = color;
  return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const Mat4& transform) {
  transform_ = transform;
  const glm::mat3 linear(transform);
  // Normals need the inverse transpose: under a scale of {2, 1, 1} the plain matrix would tilt
  // them off a slanted surface.
  normalTransform_ = glm::transpose(glm::inverse(linear));
  // A negative determinant means that the transform turns the winding over; AddTriangle then swaps
  // two corners to keep the front outside.
  mirrored_ = glm::determinant(linear) < 0;
  return *this;
}

MeshBuilder::Placement MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
  return At(glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale));
}

MeshBuilder::Placement MeshBuilder::At(const Mat4& local) {
  // Multiplying on the right makes nested placements compound. Keep the result in a named
  // variable, or the old transform comes back at once.
  return {*this, &MeshBuilder::SetTransform, transform_, transform_ * local};
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& draw) {
  draw();
  const Placement mirror = At({}, {}, {-1, 1, 1});
  draw();
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(float creaseDegrees) {
  // The floor of half a degree matters to Faceted(), which passes 0: with a cosine of exactly 1,
  // rounding could make a face fail the comparison with its own normal.
  creaseCosine_ = std::cos(std::max(creaseDegrees, 0.5f) * kDegToRad);
  return *this;
}

MeshBuilder& MeshBuilder::SetUvRect(Vec2 min, Vec2 max) {
  uvMin_ = min;
  uvMax_ = max;
  // Uv prefers a nonzero tile size, so the rectangle takes effect only once this is cleared.
  uvTile_ = {};
  return *this;
}

MeshBuilder& MeshBuilder::SetUvTile(Vec2 metres) {
  uvTile_ = metres;
  return *this;
}

Vec2 MeshBuilder::Uv(Vec2 offset, Vec2 size) const {
  if (uvTile_ != Vec2()) {
    return offset / uvTile_;
  }
  return uvMin_ + (uvMax_ - uvMin_) * offset / glm::max(size, Vec2(1e-6f));
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  const Vec3 turned = normalTransform_ * normal;
  const float length = glm::length(turned);
  mesh_.vertices.push_back(transform_ * Vec4(position, 1));
  mesh_.normals.push_back(length > 0 ? turned / length : kUp);
  mesh_.uvs.push_back(uv);
  mesh_.colors.push_back(color_);
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_.triangles.insert(mesh_.triangles.end(), {a, mirrored_ ? c : b, mirrored_ ? b : c});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The cross product of the diagonals also works when two neighbouring corners coincide. It is
  // zero for a quad without area, which is skipped; AddVertex brings it to unit length.
  const Vec3 normal = glm::cross(c - a, d - b);
  if (normal == Vec3()) {
    return *this;
  }
  const Vec2 size(glm::distance(a, d), glm::distance(a, b));
  const std::uint32_t first = AddVertex(a, normal, Uv({}, size));
  AddVertex(b, normal, Uv({0, size.y}, size));
  AddVertex(c, normal, Uv(size, size));
  AddVertex(d, normal, Uv({size.x, 0}, size));
  // When the top corners meet, as on the sides of a wedge, this triangle would have no area.
  if (b != c) {
    AddTriangle(first, first + 1, first + 2);
  }
  AddTriangle(first, first + 2, first + 3);
  return *this;
}

MeshBuilder& MeshBuilder::Floor(Vec3 center, Vec2 size) {
  const Vec3 x = kRight * size.x / 2.0f;
  const Vec3 z = kForward * size.y / 2.0f;
  return Quad(center - x - z, center - x + z, center + x + z, center + x - z);
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size) {
  const Vec3 x = kRight * size.x / 2.0f;
  const Vec3 y = kUp * size.y / 2.0f;
  return Quad(center - x - y, center - x + y, center + x + y, center + x - y);
}

MeshBuilder& MeshBuilder::Polygon(const Path& corners) {
  Vec3 normal;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    // Summing the fan's cross products gives the right facing for a concave outline too, since the
    // parts that turn backwards subtract.
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  if (glm::length(normal) == 0) {
    return *this;
  }
  normal = glm::normalize(normal);
  const Vec3 right =
      glm::normalize(glm::cross(normal, std::abs(normal.y) > 0.99f ? kForward : kUp));
  const Vec3 up = glm::cross(right, normal);
  Outline flat;
  Bounds extent;
  for (const Vec3& corner : corners) {
    flat.emplace_back(glm::dot(corner, right), glm::dot(corner, up));
    extent.Include(Vec3(flat.back(), 0));
  }
  const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    AddVertex(corners[i], normal, Uv(flat[i] - Vec2(extent.min), extent.Size()));
  }
  for (const auto& [a, b, c] : Triangulate(flat)) {
    AddTriangle(first + a, first + b, first + c);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides) {
  Path corners;
  for (const Vec2& point : EllipseOutline({}, Vec2(radius), sides)) {
    corners.push_back(center + Vec3(point.x, 0, -point.y));
  }
  return Polygon(corners);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  const Color tint = color_.ToColor();
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    AddVertex(mesh.vertices[i], mesh.normals[i], mesh.uvs.empty() ? uvMin_ : mesh.uvs[i]);
    if (!mesh.colors.empty()) {
      // With the default colour the mesh keeps its own colours; any other multiplies them.
      mesh_.colors.back() = color_ == Color32() ? mesh.colors[i] : mesh.colors[i].ToColor() * tint;
    }
  }
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    AddTriangle(first + mesh.triangles[i], first + mesh.triangles[i + 1],
                first + mesh.triangles[i + 2]);
  }
  return *this;
}

MeshPtr MeshBuilder::Build() {
  // The exchange leaves a fresh mesh behind, so the next shape's indices start from 0 again.
  auto mesh = std::make_shared<Mesh>(std::exchange(mesh_, {}));
  mesh->Compact();
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace content
