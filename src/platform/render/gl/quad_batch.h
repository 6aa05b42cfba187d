// Gathers loose rectangles in world space into one mesh, made anew for each view.
#pragma once

#include <deque>

#include "platform/render/gl/draw_list.h"

namespace platform {

struct Quad {
  Vec3 centre;
  Vec3 right;  ///< To the middle of its right edge.
  Vec3 up;     ///< To the middle of its top edge.
  Color color;
  std::optional<Color> bottomColor;  ///< For a gradient.
  Vec2 rows{0, 1};                   ///< The band of the texture that it shows.
};

class QuadBatch {
 public:
  /// The quads added from now on are one draw call, seen from both sides.
  void Start(Material material, float distance, unsigned features = 0);
  void Add(const Quad& quad);
  /// Sends the mesh to GL and starts afresh. The items last until the next quad is started.
  std::vector<DrawItem> Finish();

 private:
  Mesh mesh_;
  std::deque<Material> materials_;
  std::vector<DrawItem> items_;
};

}  // namespace platform
