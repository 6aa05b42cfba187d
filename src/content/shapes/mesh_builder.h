// Builds meshes from simple shapes. Each shape takes the builder's current transform, colour,
// texture mapping and smoothing:
//
//   MeshBuilder b;
//   b.SetColor(palette::kSteel).Cylinder({0, 0, 0}, 0.1f, 5);
//   { auto place = b.At({0, 5, 0}, Euler(0, 45, 0)); b.Box({0, 0, 1}, {0.3f, 0.2f, 2}); }
//   MeshPtr lamp = b.Build();
#pragma once

#include <functional>
#include <vector>

#include "content/prelude.h"
#include "content/shapes/scoped.h"
#include "platform/render/mesh.h"

namespace content {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

struct LoftOptions {
  bool closed = false;  ///< Each section is a ring.
  bool capped = false;  ///< The first and last sections are filled.
};

class MeshBuilder {
 public:
  /// Puts the builder's transform back when it goes out of scope.
  using Placement = Scoped<MeshBuilder, Mat4, MeshBuilder&>;

  MeshBuilder& SetColor(Color color);
  /// A transform that mirrors is fine: faces still point outwards.
  MeshBuilder& SetTransform(const Mat4& transform);
  /// Moves, turns and scales what follows, inside the current transform.
  Placement At(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
  /// The same by a matrix.
  Placement At(const Mat4& local);
  /// Calls `draw` twice, the second time with x mirrored.
  MeshBuilder& Mirrored(const std::function<void()>& draw);
  /// Curved shapes are shaded smoothly across edges that bend less than this; 50 at first.
  MeshBuilder& Smooth(float creaseDegrees = 50);
  MeshBuilder& Faceted() { return Smooth(0); }
  /// Each face, or curved surface, shows this part of the texture; all of it at first.
  MeshBuilder& SetUvRect(Vec2 min, Vec2 max);
  MeshBuilder& SetUvPoint(Vec2 uv) { return SetUvRect(uv, uv); }
  /// The texture repeats every `metres` across and up each face; across and along a loft.
  MeshBuilder& SetUvTile(Vec2 metres);

  // Faces. Corners run clockwise as seen from the front.
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c) { return Polygon({a, b, c}); }
  /// Bottom left, top left, top right, bottom right.
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  /// A level rectangle that faces up; `size` is along x and z.
  MeshBuilder& Floor(Vec3 center, Vec2 size);
  /// An upright rectangle that faces -z.
  MeshBuilder& Panel(Vec3 center, Vec2 size);
  /// A flat polygon, which may be concave.
  MeshBuilder& Polygon(const Path& corners);
  /// A level disc that faces up.
  MeshBuilder& Disc(Vec3 center, float radius, int sides = 16);

  // Solids. A `base` is the middle of the underside.
  MeshBuilder& Box(Vec3 center, Vec3 size);
  /// A box standing on `base`, without an underside.
  MeshBuilder& Block(Vec3 base, Vec3 size) {
    return Taper(base, {size.x, size.z}, {size.x, size.z}, size.y);
  }
  /// A block whose top has another size, and may be shifted along x and z: roofs, plinths,
  /// pyramids.
  MeshBuilder& Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift = {});
  MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel);
  /// A ramp that rises towards +z.
  MeshBuilder& Wedge(Vec3 base, Vec3 size);
  MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = 12) {
    return Cone(base, radius, height, sides, radius);
  }
  MeshBuilder& Cone(Vec3 base, float radius, float height, int sides = 12, float topRadius = 0);
  MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12) {
    return Ellipsoid(center, Vec3(radius), sides);
  }
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
  /// A ring lying level.
  MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int sides = 16,
                     int tubeSides = 6);
  /// A round rod between two points.
  MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
  /// A bar of that width and height between two points.
  MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 size);

  // Surfaces.
  /// Turns (radius, height) points about the vertical through `base`. A rising profile faces out.
  MeshBuilder& Lathe(Vec3 base, const Outline& profile, int sides = 12);
  /// An (x, y) outline, wound either way, made solid from `fromZ` up to `toZ`.
  MeshBuilder& Extrude(const Outline& outline, float fromZ, float toZ);
  /// An (x, z) outline, wound either way, made solid from `fromY` up to `toY`.
  MeshBuilder& Prism(const Outline& outline, float fromY, float toY);
  /// Skins sections of equally many points. Looking along the loft, the points run clockwise: from
  /// left to right across the top. u runs along a section and v along the loft.
  MeshBuilder& Loft(const std::vector<Path>& sections, LoftOptions options = {});
  /// Lofts a (right, up) profile along a path, upright and with mitred corners: kerbs, rails,
  /// tracks. A path that ends where it began is joined up.
  MeshBuilder& Sweep(const Outline& profile, const Path& path, LoftOptions options = {});
  /// A strip that faces up, with its middle `offset` to the right of the path.
  MeshBuilder& Ribbon(const Path& path, float width, float offset = 0);

  /// Adds a finished mesh, tinted by the current colour.
  MeshBuilder& Append(const Mesh& mesh);
  /// For shapes of one's own: a vertex in the current transform and colour, and its index.
  std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  bool Empty() const { return mesh_.triangles.empty(); }
  int TriangleCount() const { return mesh_.TriangleCount(); }
  /// Hands over what has been built and starts an empty mesh with the same settings.
  MeshPtr Build();

 private:
  /// The mapping at `offset` metres into a face that measures `size`.
  Vec2 Uv(Vec2 offset, Vec2 size) const;
  void Skin(const std::vector<Path>& sections, bool closed);

  Mesh mesh_;
  Mat4 transform_;
  glm::mat3 normalTransform_;
  bool mirrored_ = false;
  Color32 color_;
  float creaseCosine_ = 0.643f;
  Vec2 uvMin_;
  Vec2 uvMax_{1};
  Vec2 uvTile_;  ///< Zero while the rectangle is in use.
};

}  // namespace content
