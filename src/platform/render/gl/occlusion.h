// A coarse picture of how near the solid volumes of the scene surely are, to leave out what they
// hide.
#pragma once

#include "platform/render/gl/view.h"

namespace platform {

class OcclusionMap {
 public:
  /// Gathers the occluders that `view` sees.
  explicit OcclusionMap(const View& view);

  /// True when some occluder lies in front of all of `box`.
  bool Hides(const Bounds& box) const;

 private:
  void Add(const Mat4& box);
  static std::size_t Cell(int x, int y) {
    return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
  }
  float& At(int x, int y) { return nearness_[Cell(x, y)]; }
  float At(int x, int y) const { return nearness_[Cell(x, y)]; }

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  const View& view_;
  Vec2 cells_;  ///< Cells to a unit of normalised device space.
  /// For each cell, one over the farthest depth at which something solid surely covers all of it;
  /// 0 where nothing does.
  std::vector<float> nearness_;
  bool any_ = false;
};

}  // namespace platform
