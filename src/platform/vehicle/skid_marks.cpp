/*
 * Draws tyre marks as a ring of quads in one mesh. Each call compares the new point with the end
 * kept in the trail, then starts afresh, waits for more distance, or writes one quad and moves
 * that end along. All trails share one write position.
 */
#include "platform/vehicle/skid_marks.h"

namespace platform {
namespace {

constexpr std::size_t kMostStretches = 900;
constexpr float kShortestStretch = 0.45f;  ///< Metres.
constexpr float kLongestStretch = 4;       ///< Any longer, and the car was put somewhere else.
constexpr float kLift = 0.02f;
constexpr Color kRubber{0.36f, 0.34f, 0.32f};  ///< The material's colour tints it.

}  // namespace

SkidMarks& SkidMarks::OfScene(const MaterialPtr& material) {
  if (!current_) {
    GameObject& object = GameObject::Create("SkidMarks");
    current_ = object.Add<SkidMarks>();
    object.Add<MeshRenderer>(current_->mesh_, material).castShadows = false;
  }
  return *current_;
}

void SkidMarks::Extend(Trail& trail, Vec3 point, Vec3 normal, float width, float intensity) {
  const Vec3 center = point + normal * kLift;
  const float length = glm::distance(center, trail.center);
  if (!trail.drawing || length > kLongestStretch) {
    trail = {.drawing = true, .center = center};
    return;
  }
  // The trail is left as it is, so short steps add up: at 0.2 m a call, the third call draws 0.6
  // m.
  if (length < kShortestStretch) {
    return;
  }
  const Vec3 half = Normalized(glm::cross(normal, center - trail.center)) * width / 2.0f;
  const Vec3 lastHalf = trail.halfWidth == Vec3() ? half : trail.halfWidth;
  const Vec3 corners[] = {trail.center - lastHalf, center - half, center + half,
                          trail.center + lastHalf};

  Mesh& mesh = *mesh_;
  const auto first = static_cast<std::uint32_t>(nextStretch_ * 4);
  nextStretch_ = (nextStretch_ + 1) % kMostStretches;
  // True only while the mesh is still growing. After stretch 899 the index wraps to 0 and old
  // corners are overwritten, while their triangles still fit.
  if (first == mesh.vertices.size()) {
    mesh.vertices.resize(first + 4);
    mesh.normals.resize(first + 4);
    mesh.colors.resize(first + 4);
    mesh.triangles.insert(mesh.triangles.end(),
                          {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  for (std::uint32_t i = 0; i < 4; ++i) {
    mesh.vertices[first + i] = corners[i];
    mesh.normals[first + i] = normal;
    // Corners 1 and 2 are the new end. A fresh trail has intensity 0, so its first stretch fades
    // in.
    mesh.colors[first + i] = kRubber.WithAlpha(i == 1 || i == 2 ? intensity : trail.intensity);
    mesh.bounds.Include(corners[i]);
  }
  ++mesh.revision;
  trail = {true, center, half, intensity};
}

}  // namespace platform
