/*
 * Cuts one closed mesh out of another by sorting faces through binary space partitions. `Subtract`
 * brings both solids into world space as faces and passes each solid's faces through a `Partition`
 * built from the other's. Body pieces outside the cutter stay, and cutter pieces inside the body
 * are turned round to line the hollow. The pieces are then welded, given their neighbours' corners
 * and fanned into triangles. Body pieces go first throughout, because the result tells surface
 * from hollow by one triangle index.
 */
#include "platform/render/solid.h"

#include <memory>

namespace platform {
namespace {

using Point = glm::dvec3;

// The points where dot(normal, point) equals `offset`. The normal has unit length, so `Height` is
// a signed distance: with normal (0, 1, 0) and offset 2, the point (0, 5, 0) has height 3.
struct Plane {
  Point normal;
  double offset = 0;

  double Height(Point point) const { return glm::dot(normal, point) - offset; }
};

/// Convex.
struct Face {
  std::vector<Point> corners;
  // Pieces cut from a face copy this plane rather than work it out again, so even a sliver keeps
  // an exact normal.
  Plane plane;
};

using Faces = std::vector<Face>;

Faces FacesOf(const Solid& solid) {
  Faces faces;
  const auto corner = [&solid](std::size_t index) {
    const Vec3 local = solid.mesh.vertices[solid.mesh.triangles[index]];
    return Point(glm::dmat4(solid.toWorld) * glm::dvec4(local, 1));
  };
  for (std::size_t i = 0; i + 2 < solid.mesh.triangles.size(); i += 3) {
    const Point area = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
    // The cross product is twice the triangle's area. A triangle with next to none has no
    // direction to normalize, and its plane would be useless for sorting.
    if (glm::length(area) > 1e-12) {
      const Point normal = glm::normalize(area);
      faces.push_back(
          {{corner(i), corner(i + 1), corner(i + 2)}, {normal, glm::dot(normal, corner(i))}});
    }
  }
  return faces;
}

/// A solid's inside and outside, told apart by a binary tree of its faces' planes.
class Partition {
 public:
  // `faces` must not be empty, since the first one supplies the plane. That face goes to neither
  // child, so every child list is shorter than its parent's and the recursion ends. A box of 12
  // outward-facing triangles gives a chain of six nodes, each behind the last.
  Partition(const Faces& faces, double tolerance)
      : plane_(faces.front().plane), tolerance_(tolerance) {
    Faces front;
    Faces back;
    for (const Face& face : faces) {
      if (&face != &faces.front() && !LiesInPlane(face)) {
        Split(face, front, back);
      }
    }
    // A null child is a leaf: in front of the last plane is outside the solid, behind it is
    // inside.
    front_ = front.empty() ? nullptr : std::make_unique<Partition>(front, tolerance);
    back_ = back.empty() ? nullptr : std::make_unique<Partition>(back, tolerance);
  }

  /// Adds the pieces of `face` that lie inside the solid, or those outside. Where the face lies on
  /// the solid's surface it counts as inside when `sharedIsInside` and both look the same way.
  void Keep(const Face& face, bool inside, bool sharedIsInside, Faces& kept) const {
    Faces front;
    Faces back;
    if (LiesInPlane(face)) {
      // A face in this plane is sent down one side whole, but the planes further down may still
      // cut it, so only the part that really meets the solid's surface is judged as shared.
      const bool sameWay = glm::dot(face.plane.normal, plane_.normal) > 0;
      (sameWay && sharedIsInside ? back : front).push_back(face);
    } else {
      Split(face, front, back);
    }
    const auto descend = [&](const Faces& pieces, const Partition* next, bool endsInside) {
      for (const Face& piece : pieces) {
        if (next) {
          next->Keep(piece, inside, sharedIsInside, kept);
        } else if (endsInside == inside) {
          kept.push_back(piece);
        }
      }
    };
    descend(front, front_.get(), false);
    descend(back, back_.get(), true);
  }

 private:
  // 1 in front, -1 behind, 0 on the plane. With a tolerance of 0.001, a height of 0.0005 gives 0
  // and -0.2 gives -1.
  int Side(Point point) const {
    const double height = plane_.Height(point);
    return std::abs(height) <= tolerance_ ? 0 : static_cast<int>(std::copysign(1, height));
  }

  bool LiesInPlane(const Face& face) const {
    return std::ranges::all_of(face.corners, [this](Point corner) { return Side(corner) == 0; });
  }

  // Walks the outline once, giving corners on the plane to both pieces, so each piece stays convex
  // and keeps its winding. A face lying wholly in the plane would end up in neither list, which is
  // why callers test `LiesInPlane` first.
  void Split(const Face& face, Faces& front, Faces& back) const {
    Face ahead{{}, face.plane};
    Face behind{{}, face.plane};
    bool anyAhead = false;
    bool anyBehind = false;
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
      const Point a = face.corners[i];
      const Point b = face.corners[(i + 1) % face.corners.size()];
      anyAhead |= Side(a) > 0;
      anyBehind |= Side(a) < 0;
      if (Side(a) >= 0) {
        ahead.corners.push_back(a);
      }
      if (Side(a) <= 0) {
        behind.corners.push_back(a);
      }
      if (Side(a) * Side(b) < 0) {
        // From height 3 to height -1 the cut is at 3 / (3 + 1) = 0.75 of the way from a to b. The
        // divisor can't be zero, because the ends are on opposite sides.
        const Point cut = glm::mix(a, b, plane_.Height(a) / (plane_.Height(a) - plane_.Height(b)));
        ahead.corners.push_back(cut);
        behind.corners.push_back(cut);
      }
    }
    // A face that merely touches the plane leaves a corner or an edge on the other side, and this
    // drops it.
    if (anyAhead) {
      front.push_back(std::move(ahead));
    }
    if (anyBehind) {
      back.push_back(std::move(behind));
    }
  }

  Plane plane_;
  double tolerance_;
  std::unique_ptr<Partition> front_;
  std::unique_ptr<Partition> back_;
};

/// Makes corners that nearly meet into one point. Returns every point.
std::vector<Point> Weld(Faces& faces, double reach) {
  std::vector<Point> points;
  for (Face& face : faces) {
    for (Point& corner : face.corners) {
      const auto near = std::ranges::find_if(
          points, [&](Point point) { return glm::distance(point, corner) < reach; });
      // Assigns the very same value to all corners of a group, so that `FullOutline` can compare
      // points with == and !=.
      corner = near == points.end() ? points.emplace_back(corner) : *near;
    }
  }
  return points;
}

/// The face's outline with every point that lies on one of its edges. Neighbours were cut in
/// different places, and without these the mesh would have cracks.
std::vector<Point> FullOutline(const Face& face, const std::vector<Point>& points, double reach) {
  std::vector<Point> outline;
  for (std::size_t i = 0; i < face.corners.size(); ++i) {
    const Point a = face.corners[i];
    const Point b = face.corners[(i + 1) % face.corners.size()];
    // Welding can shrink an edge to nothing, and `share` would then divide by zero.
    if (a == b) {
      continue;
    }
    // How far along the edge p lies, 0 at a and 1 at b: on an edge from x = 0 to x = 4, a point at
    // x = 1 gives 4 / 16 = 0.25.
    const auto share = [a, b](Point p) { return glm::dot(p - a, b - a) / glm::dot(b - a, b - a); };
    std::vector<Point> between;
    std::ranges::copy_if(points, std::back_inserter(between), [&](Point p) {
      return p != b && share(p) > 0 && share(p) < 1 &&
             glm::distance(p, glm::mix(a, b, share(p))) < reach;
    });
    std::ranges::sort(between, {}, share);
    outline.push_back(a);
    outline.insert(outline.end(), between.begin(), between.end());
  }
  return outline;
}

/// A fan about the middle, since an outline may run straight through several points.
void AddFan(const std::vector<Point>& outline, Point normal, Mesh& mesh) {
  // The outline takes `count` vertices from `first` on and the middle comes right after. With
  // first 10 and count 4 the triangles are (14, 10, 11) to (14, 13, 10).
  const auto count = static_cast<std::uint32_t>(outline.size());
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  Point middle(0);
  for (std::uint32_t i = 0; i < count; ++i) {
    middle += outline[i] / static_cast<double>(count);
    mesh.vertices.emplace_back(outline[i]);
    mesh.triangles.insert(mesh.triangles.end(),
                          {first + count, first + i, first + (i + 1) % count});
  }
  mesh.vertices.emplace_back(middle);
  // Fills only the entries this face added. Faces share no vertices, so each is shaded flat.
  mesh.normals.resize(mesh.vertices.size(), Vec3(normal));
}

}  // namespace

Subtraction Subtract(const Solid& from, const Solid& cutter, double tolerance) {
  const Faces body = FacesOf(from);
  const Faces blade = FacesOf(cutter);
  Faces kept = body;
  // If either solid has no usable faces, the body is kept whole and all of it counts as surface.
  std::size_t surfaceFaces = kept.size();
  if (!body.empty() && !blade.empty()) {
    kept.clear();
    const Partition cutterSpace(blade, tolerance);
    for (const Face& face : body) {
      // Where both surfaces coincide and look the same way, the body's face counts as inside the
      // cutter and goes, which leaves the hollow open there.
      cutterSpace.Keep(face, false, true, kept);
    }
    surfaceFaces = kept.size();
    const Partition bodySpace(body, tolerance);
    for (Face face : blade) {
      // Corners and plane must be turned together, and before `Keep`, which compares directions.
      // Shared faces count as outside here, so a coinciding face isn't added a second time.
      std::ranges::reverse(face.corners);
      face.plane = {-face.plane.normal, -face.plane.offset};
      bodySpace.Keep(face, true, false, kept);
    }
  }

  // Two corners that count as lying on one plane can be a tolerance off it on either side, so
  // twice that apart.
  const double reach = tolerance * 2;
  const std::vector<Point> points = Weld(kept, reach);
  Subtraction result{std::make_shared<Mesh>()};
  for (std::size_t i = 0; i < kept.size(); ++i) {
    AddFan(FullOutline(kept[i], points, reach), kept[i].plane.normal, *result.mesh);
    if (i < surfaceFaces) {
      // Ends as the count after the last surface face, and stays 0 if none of the surface is left.
      result.firstHollowTriangle = result.mesh->TriangleCount();
    }
  }
  result.mesh->RecalculateBounds();
  return result;
}

}  // namespace platform
