/*
 * Dents parts by giving their renderers changed copies of meshes that are never written to
 * themselves. Recording keeps each part's present mesh as the reference, denting moves copied
 * vertices and has a new mesh built from them, and repairing points the renderer back at the
 * reference. Recording comes first, since part numbers index the recorded list.
 */
#include "platform/vehicle/deformation.h"

namespace platform {
namespace {

/// Around 1, and the same for vertices in one place, so that metal crumples without tearing.
float Crumple(Vec3 at) {
  return 1 + 0.3f * std::sin(at.x * 17 + at.y * 11) * std::cos(at.z * 13 - at.y * 19);
}

}  // namespace

void Deformation::Record(const std::vector<Ref<MeshRenderer>>& renderers) {
  parts_.clear();
  for (const Ref<MeshRenderer>& renderer : renderers) {
    parts_.push_back({renderer, renderer->mesh});
  }
}

const std::vector<Vec3>& Deformation::Vertices(int part) const {
  return parts_[part].renderer->mesh->vertices;
}

bool Deformation::SetVertices(int part, std::vector<Vec3> vertices) {
  const auto& [renderer, undented] = parts_[part];
  if (vertices.size() != undented->vertices.size() || !std::ranges::all_of(vertices, IsFinite)) {
    return false;
  }
  if (vertices == undented->vertices) {
    renderer->mesh = undented;
    return true;
  }
  // The model's own normals are turned by as much as the dents turn its faces, so that the parts
  // that were not hit shine as before.
  const MeshPtr dented = undented->Clone();
  // Run on the old vertices first, so that both sets of normals come from the same method and
  // their difference is the turn alone.
  dented->RecalculateNormals();
  const std::vector<Vec3> before = dented->normals;
  dented->vertices = std::move(vertices);
  dented->RecalculateNormals();
  for (std::size_t i = 0; i < undented->normals.size(); ++i) {
    dented->normals[i] = Normalized(undented->normals[i] + dented->normals[i] - before[i]);
  }
  dented->RecalculateBounds();
  renderer->mesh = dented;
  return true;
}

void Deformation::Dent(std::span<const ContactPoint> contacts, Vec3 push, float radius,
                       float limit) {
  for (int part = 0; part < PartCount(); ++part) {
    const Transform& transform = parts_[part].renderer->transform();
    const Vec3 localPush =
        transform.InverseTransformDirection(push) * std::min(1.0f, limit / glm::length(push));
    const std::vector<Vec3>& undented = parts_[part].undented->vertices;
    std::vector<Vec3> points;
    for (const ContactPoint& contact : contacts) {
      points.push_back(transform.InverseTransformPoint(contact.point));
    }

    std::vector<Vec3> vertices = Vertices(part);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      // Distances are taken from the undented vertices, so earlier dents do not change which ones
      // a hit reaches.
      float nearest = radius;
      for (const Vec3& point : points) {
        nearest = std::min(nearest, glm::distance(point, undented[i]));
      }
      if (nearest < radius) {
        // At half the radius the smoothstep gives 0.5, and `Crumple` varies that by up to 30
        // percent.
        const float share = glm::smoothstep(0.0f, radius, radius - nearest) * Crumple(undented[i]);
        // The old dent and the new push are added before the cut, so repeated hits deepen a dent
        // only up to `limit`: with 0.24, a dent of 0.2 pushed 0.1 further the same way ends at
        // 0.24.
        const Vec3 dent = vertices[i] + localPush * share - undented[i];
        vertices[i] = undented[i] + Normalized(dent) * std::min(glm::length(dent), limit);
      }
    }
    if (vertices != Vertices(part)) {
      SetVertices(part, std::move(vertices));
    }
  }
}

void Deformation::Repair() {
  for (const Part& part : parts_) {
    part.renderer->mesh = part.undented;
  }
}

}  // namespace platform
