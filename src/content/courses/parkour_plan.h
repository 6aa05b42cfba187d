// The plan of a parkour: a winding way over a grid of square cells, and the piece in each.
#pragma once

#include "content/courses/driving_line.h"

namespace content {

inline constexpr float kParkourCell = 28;  ///< Metres.
inline constexpr glm::ivec2 kParkourGrid{7, 5};

enum class Piece {
  kStart,
  kClimb,  ///< Two cells.
  kLeft,
  kRight,
  kRise,
  kDip,
  kWaves,
  kNarrow,
  kSlalom,
  kHammer,
  kPlatform,
  kJump,  ///< Two cells.
  kFinish,
};

int CellsOf(Piece piece);

struct ParkourPlan {
  /// Where it enters its first cell, from the middle of the grid. That is a corner cell, and the
  /// way runs along the grid's long side.
  Pose entry;
  std::vector<Piece> pieces;
};

/// The same for the same number and level. Higher levels are longer.
ParkourPlan PlanParkour(int number, int level);

}  // namespace content
