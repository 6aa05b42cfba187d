/*
 * Turns colliders' settings into Bullet shapes and keeps the physics world told of them. Enabling
 * queues the native part with the world and disabling removes it. The `BuildShape` methods work
 * the scale into the geometry itself and describe box and hull faces as planes about the shape's
 * centre.
 */
#include "platform/physics/collider.h"

#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/engine/mesh_shape.h"
#include "platform/physics/engine/physics_world.h"
#include "platform/physics/engine/steady_bounds.h"

namespace platform {
namespace {

constexpr float kHullMargin = 0.02f;  ///< Metres by which a hull is rounded off outwards.

// Needs at least one point, since it reads the first; `MeshCollider::BuildShape` turns empty
// meshes away.
void BuildHull(const std::vector<Vec3>& points, ColliderShape& shape) {
  btConvexHullComputer hull;
  hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  Bounds bounds;
  Vec3 inside;
  for (int i = 0; i < hull.vertices.size(); ++i) {
    bounds.Include(FromBullet(hull.vertices[i]));
    // The mean of the corners lies within the hull, which later tells a face's outer side from its
    // inner.
    inside += FromBullet(hull.vertices[i]) / static_cast<float>(hull.vertices.size());
  }
  shape.center = bounds.Center();
  const auto corner = [&](int index) { return FromBullet(hull.vertices[index]) - shape.center; };

  auto convex = std::make_unique<btConvexHullShape>();
  convex->setMargin(kHullMargin);
  for (int i = 0; i < hull.vertices.size(); ++i) {
    convex->addPoint(ToBullet(corner(i)), false);
  }
  convex->recalcLocalAabb();
  shape.shape = std::move(convex);

  for (int i = 0; i < hull.faces.size(); ++i) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[i]];
    const Vec3 onFace = corner(first->getSourceVertex());
    // Sums a fan of triangles about the first corner, giving twice the face's area along its
    // normal: a unit square adds 1, 1 and 0.
    Vec3 area;
    for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
      area += glm::cross(corner(edge->getSourceVertex()) - onFace,
                         corner(edge->getTargetVertex()) - onFace);
    }
    // `onFace` is relative to the centre and `inside` is not, hence the centre is added back
    // before comparing.
    const float outwards = glm::dot(area, onFace + shape.center - inside) < 0 ? -1 : 1;
    const Vec3 normal = Normalized(area) * outwards;
    shape.planes.emplace_back(normal, glm::dot(normal, onFace));
  }
}

}  // namespace

Collider::Collider() : native_(std::make_unique<ColliderNative>(*this)) {}

Collider::~Collider() = default;

void Collider::Rebuild() {
  if (Running()) {
    OnDisable();
    OnEnable();
  }
  // Dropped even when not running, so that no geometry from the old settings is kept.
  native_->geometry.reset();
}

Ref<Rigidbody> Collider::Body() const {
  return native_->body ? &native_->body->owner : nullptr;
}

void Collider::Awake() {
  transform().Watch(this);
}

void Collider::OnEnable() {
  SystemOf<PhysicsWorld>().Queue(*native_);
}

void Collider::OnDisable() {
  SystemOf<PhysicsWorld>().Remove(*native_);
}

void Collider::OnTransformChanged() {
  // Only a collider without a body is queued again when it moves.
  if (Running() && !native_->body) {
    SystemOf<PhysicsWorld>().Queue(*native_);
  }
}

void BoxCollider::BuildShape(Vec3 scale, ColliderShape& shape) const {
  // A mirrored scale still gives positive halves, and a flat side keeps some thickness: size 0
  // becomes 2 mm.
  const Vec3 half = glm::max(glm::abs(size * scale) / 2.0f, Vec3(0.001f));
  shape.center = center * scale;
  shape.shape = std::make_unique<btBoxShape>(ToBullet(half));
  shape.planes = {{kRight, half.x}, {-kRight, half.x},  {kUp, half.y},
                  {-kUp, half.y},   {kForward, half.z}, {-kForward, half.z}};
}

void SphereCollider::BuildShape(Vec3 scale, ColliderShape& shape) const {
  shape.center = center * scale;
  // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at (1, 3, 2) gives 1.5.
  shape.shape = std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

void MeshCollider::BuildShape(Vec3 scale, ColliderShape& shape) const {
  if (!mesh || mesh->vertices.empty()) {
    return;
  }
  std::vector<Vec3> points = mesh->vertices;
  for (Vec3& point : points) {
    point *= scale;
  }
  if (convex || shape.mustBeConvex) {
    BuildHull(points, shape);
  } else if (mesh->TriangleCount() > 0) {
    // Bullet's array keeps pointers to these buffers and copies nothing, so they are stored in
    // `shape` first and must not be resized while it is in use.
    shape.vertices = std::move(points);
    shape.indices = mesh->triangles;
    shape.triangles = std::make_unique<btTriangleIndexVertexArray>(
        mesh->TriangleCount(), reinterpret_cast<int*>(shape.indices.data()), 3 * sizeof(int),
        static_cast<int>(shape.vertices.size()), &shape.vertices.front().x, sizeof(Vec3));
    auto solid = std::make_unique<SteadyBounds<MeshShape>>(shape.triangles.get());
    shape.survey = solid.get();
    shape.shape = std::move(solid);
  }
}

}  // namespace platform
