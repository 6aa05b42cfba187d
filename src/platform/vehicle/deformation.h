// The dents in a vehicle's body.
#pragma once

#include <span>
#include <vector>

#include "platform/physics/collision.h"
#include "platform/render/mesh_renderer.h"

namespace platform {

/// Models share their meshes, so a dented part shows a copy and a repaired one the original again.
class Deformation {
 public:
  /// Takes the present shapes of these parts as undented.
  void Record(const std::vector<Ref<MeshRenderer>>& renderers);
  int PartCount() const { return static_cast<int>(parts_.size()); }
  const std::vector<Vec3>& Vertices(int part) const;
  /// False, with nothing changed, unless there is one finite position for each vertex.
  bool SetVertices(int part, std::vector<Vec3> vertices);

  /// Pushes what lies within `radius` of the contacts along `push`, a world vector in metres. No
  /// vertex ends more than `limit` metres from its undented place.
  void Dent(std::span<const ContactPoint> contacts, Vec3 push, float radius, float limit);
  void Repair();

 private:
  struct Part {
    Ref<MeshRenderer> renderer;
    MeshPtr undented;
  };

  std::vector<Part> parts_;
};

}  // namespace platform
