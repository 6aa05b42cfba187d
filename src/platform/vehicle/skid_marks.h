// The marks that sliding tyres leave on the ground.
#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace platform {

/// One mesh for the whole scene, in which the newest stretch of mark replaces the oldest.
class SkidMarks : public Component {
 public:
  /// The end of the mark that one tyre is drawing.
  struct Trail {
    bool drawing = false;
    Vec3 center;
    Vec3 halfWidth;  ///< Zero until the mark has a direction.
    float intensity = 0;
  };

  /// This scene's marks; they are made, with `material`, on first use.
  static SkidMarks& OfScene(const MaterialPtr& material);

  /// Extends `trail` to a point on the ground, or starts it there. `intensity` is 0..1.
  void Extend(Trail& trail, Vec3 point, Vec3 normal, float width, float intensity);

 private:
  static inline Ref<SkidMarks> current_;

  MeshPtr mesh_ = std::make_shared<Mesh>();
  std::size_t nextStretch_ = 0;
};

}  // namespace platform
