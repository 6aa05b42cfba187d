// The mesh builder's lofts, and the shapes that are made of them.
#include "content/shapes/mesh_builder.h"
#include "content/shapes/outlines.h"

namespace content {
namespace {

// Caps the stretch at a corner at 1 / 0.4 = 2.5 times the profile's width, so a hairpin does not
// throw out a long spike.
constexpr float kSharpestMitreCosine = 0.4f;

/// The unit normals of a loft's faces; zero for those without area.
class FaceNormals {
 public:
  FaceNormals(const std::vector<Path>& sections, int columns, bool closed)
      : rows_(static_cast<int>(sections.size()) - 1), columns_(columns), closed_(closed) {
    for (int row = 0; row < rows_; ++row) {
      const Path& near = sections[row];
      const Path& far = sections[row + 1];
      for (int column = 0; column < columns; ++column) {
        const std::size_t next = (column + 1) % near.size();
        // The diagonals give a normal even where one edge has shrunk to a point, as at the pole of
        // a sphere.
        const Vec3 normal = glm::cross(far[next] - near[column], near[next] - far[column]);
        const float length = glm::length(normal);
        normals_.push_back(length > 0 ? normal / length : normal);
      }
    }
  }

  Vec3 Of(int row, int column) const {
    // Columns wrap on a ring, so column -1 is the last one and shading runs across the seam. Rows
    // do not wrap: beyond either end the normal is zero.
    if (closed_) {
      column = (column + columns_) % columns_;
    }
    const bool inside = row >= 0 && row < rows_ && column >= 0 && column < columns_;
    return inside ? normals_[row * columns_ + column] : Vec3();
  }

  /// The sum over those faces at a grid point that meet `face` without a crease.
  Vec3 Around(int row, int column, Vec3 face, float creaseCosine) const {
    Vec3 sum;
    // The limit holds for all four faces. At the initial cosine of 0.643 it is 0.643 x 0.643,
    // about 0.413. A negative cosine is kept as it is, since squaring would tighten it.
    for (const Vec3& other :
         {Of(row - 1, column - 1), Of(row - 1, column), Of(row, column - 1), Of(row, column)}) {
      // The face diagonally opposite bends both ways at once, so it gets some slack.
      if (glm::dot(other, face) >= std::min(creaseCosine, creaseCosine * std::abs(creaseCosine))) {
        // Neighbours outside the grid or without area are zero vectors, so they cannot change the
        // sum. It is left unnormalised for AddVertex to scale.
        sum += other;
      }
    }
    return sum;
  }

 private:
  int rows_;
  int columns_;
  bool closed_;
  std::vector<Vec3> normals_;
};

/// The distance to each of `count` + 1 marks, given the length of each step.
std::vector<float> RunningLength(int count, const std::function<float(int)>& step) {
  std::vector<float> lengths{0};
  for (int i = 0; i < count; ++i) {
    lengths.push_back(lengths.back() + step(i));
  }
  return lengths;
}

}  // namespace

// Covers the grid between the sections with triangles, in three steps: face normals, texture
// distances, then vertices made on demand. It needs at least two sections, all with as many points
// as the first.
void MeshBuilder::Skin(const std::vector<Path>& sections, bool closed) {
  const int points = static_cast<int>(sections[0].size());
  const int rows = static_cast<int>(sections.size()) - 1;
  // A ring has one more face than an open strip, joining its last point to its first. The grid
  // still keeps columns + 1 marks, so the seam has separate vertices for the start and the end of
  // the texture.
  const int columns = closed ? points : points - 1;
  const auto at = [&](int row, int column) { return sections[row][column % points]; };
  const FaceNormals faces(sections, columns, closed);
  // Widths are measured on the middle section, because an end section may be a single point, as on
  // a sphere or a cone.
  const std::vector<float> across = RunningLength(
      columns, [&](int i) { return glm::distance(at(rows / 2, i), at(rows / 2, i + 1)); });
  // The length of a step is the average of two lines, through the first point and the one halfway
  // along the section, so a bend does not favour one side.
  const std::vector<float> along = RunningLength(rows, [&](int i) {
    return (glm::distance(at(i, 0), at(i + 1, 0)) +
            glm::distance(at(i, points / 2), at(i + 1, points / 2))) /
           2;
  });

  // Faces that agree on the normal at a grid point share its vertex.
  struct Shared {
    Vec3 normal;
    std::uint32_t index = 0;
  };
  // Each grid point remembers just its latest vertex. A fresh entry has a zero normal, so the
  // first face with a proper normal adds one.
  std::vector<Shared> shared(static_cast<std::size_t>(rows + 1) * (columns + 1));
  const auto vertex = [&](int row, int column, Vec3 face) {
    const Vec3 normal = faces.Around(row, column, face, creaseCosine_);
    Shared& last = shared[row * (columns + 1) + column];
    // Exact comparison works here: faces that select the same neighbours add them in the same
    // order and get identical sums. At a crease the sums differ, and the point gets another
    // vertex.
    if (last.normal != normal) {
      const Vec2 uv = Uv({across[column], along[row]}, {across.back(), along.back()});
      last = {normal, AddVertex(at(row, column), normal, uv)};
    }
    return last.index;
  };

  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec3 face = faces.Of(row, column);
      // Faces without area, such as those between doubled points, have no normal to shade with.
      if (face == Vec3()) {
        continue;
      }
      const std::uint32_t a = vertex(row, column, face);
      const std::uint32_t c = vertex(row + 1, column + 1, face);
      // Where an edge has shrunk to a point, one of the two triangles is empty and is left out;
      // the other still covers the face.
      if (at(row + 1, column) != at(row + 1, column + 1)) {
        AddTriangle(a, vertex(row + 1, column, face), c);
      }
      if (at(row, column) != at(row, column + 1)) {
        AddTriangle(a, c, vertex(row, column + 1, face));
      }
    }
  }
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Path>& sections, LoftOptions options) {
  // Only the first section is measured, so equal lengths are up to the caller.
  if (sections.size() < 2 || sections[0].size() < 2) {
    return *this;
  }
  Skin(sections, options.closed);
  if (options.capped) {
    Polygon(sections.front());
    // The points run clockwise looking along the loft, which suits the first cap. The last one
    // faces the other way, so its order is reversed. Polygon adds vertices of its own, which keeps
    // the rim sharp.
    Polygon({sections.back().rbegin(), sections.back().rend()});
  }
  return *this;
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const Outline& profile, int sides) {
  const Outline circle = EllipseOutline({}, Vec2(1), sides);
  std::vector<Path> rings;
  for (const Vec2& point : profile) {
    Path& ring = rings.emplace_back();
    for (const Vec2& spoke : circle) {
      // The profile's x scales the unit circle, so a point with x 0 gives a ring collapsed onto
      // the axis.
      ring.push_back(base + Vec3(spoke.x * point.x, point.y, spoke.y * point.x));
    }
  }
  return Loft(rings, {.closed = true});
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float fromZ, float toZ) {
  std::vector<Path> ends(2);
  const bool anticlockwise = SignedArea(outline) > 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Loft wants the points clockwise looking along +z, so an outline with positive area is read
    // backwards.
    const Vec2 point = outline[anticlockwise ? outline.size() - 1 - i : i];
    ends[0].emplace_back(point, fromZ);
    ends[1].emplace_back(point, toZ);
  }
  return Loft(ends, {.closed = true, .capped = true});
}

MeshBuilder& MeshBuilder::Prism(const Outline& outline, float fromY, float toY) {
  // Swapping y and z stands the extrusion upright. The swap also mirrors, which SetTransform
  // detects, so the faces still point outwards.
  const Placement swapYZ = At(Mat4(1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1));
  return Extrude(outline, fromY, toY);
}

MeshBuilder& MeshBuilder::Sweep(const Outline& profile, const Path& path, LoftOptions options) {
  const std::size_t count = path.size();
  if (count < 2) {
    return *this;
  }
  // The ends must be exactly equal; a path that nearly closes is treated as open.
  const bool loop = count > 2 && path.front() == path.back();
  std::vector<Path> sections;
  for (std::size_t i = 0; i < count; ++i) {
    // `before` ends the incoming segment and `after` starts the outgoing one. On a closed path of
    // five points, both end sections use segments 3-4 and 0-1 and so coincide. On an open path
    // each end uses its only segment twice.
    const std::size_t before = i > 0 ? i : (loop ? count - 1 : 1);
    const std::size_t after = i + 1 < count ? i : (loop ? 0 : count - 2);
    const Vec3 in = Normalized(path[before] - path[before - 1]);
    const Vec3 forward = Normalized(in + Normalized(path[after + 1] - path[after]));
    const Vec3 right = Normalized(glm::cross(kUp, forward));
    const Vec3 up = glm::cross(forward, right);
    // Across a corner the profile must widen by 1 / cos(half the turn) to keep its width along the
    // straights: a level right angle gives 1 / 0.707, about 1.41. Heights are not stretched.
    const float mitre = 1 / std::max(glm::dot(Normalized(Flat(in)), Normalized(Flat(forward))),
                                     kSharpestMitreCosine);
    Path& section = sections.emplace_back();
    for (const Vec2& point : profile) {
      section.push_back(path[i] + right * point.x * mitre + up * point.y);
    }
  }
  return Loft(sections, options);
}

MeshBuilder& MeshBuilder::Ribbon(const Path& path, float width, float offset) {
  // Running the two points from left to right makes the strip face up. A width of 2 with an offset
  // of 3 covers 2 to 4 to the right of the path.
  return Sweep({{offset - width / 2, 0}, {offset + width / 2, 0}}, path);
}

}  // namespace content
