/*
 * Plans a course in two stages that share one random sequence, so the order of draws is part of
 * the result. Walk first finds a way over the grid by trial and retreat, and keeps it as runs of a
 * corner and straight cells. Dealer then fills the straight cells with obstacles, and PlanParkour
 * puts the start, climb and finish around them.
 */
#include "content/courses/parkour_plan.h"

#include "platform/math/rng.h"

namespace content {
namespace {

using Cell = glm::ivec2;

constexpr int kFewestCells = 18;
constexpr int kMostCells = 27;
constexpr int kCellsPerLevel = 2;
constexpr int kOpeningCells = 3;  // The start and the climb.

/// A corner, then straight cells.
struct Run {
  Piece corner;
  int cells;
};

/// A random walk that never crosses itself.
class Walk {
 public:
  Walk(Rng& rng, int wantedCells) : rng_(rng), wanted_(wantedCells) {}

  /// Takes `cells` straight cells from `at` on, and then runs until it is long enough.
  bool Follow(Cell at, Cell heading, int cells) {
    // The mark to return to. A failed attempt gives back the cells it took, so the next choice
    // sees the grid as it was.
    const std::size_t before = taken_.size();
    for (int i = 0; i < cells && Take(at); ++i) {
      at += heading;
    }
    const bool fits = std::ssize(taken_) == static_cast<int>(before) + cells;
    // A way may only end on a run with a straight cell, which PlanParkour needs for the finish.
    // Otherwise the cell after the run becomes a corner, and the walk goes on from there.
    if (fits && ((cells > 0 && std::ssize(taken_) >= wanted_) || (Take(at) && Turn(at, heading)))) {
      return true;
    }
    taken_.resize(before);
    return false;
  }

  std::vector<Run> runs;

 private:
  bool Take(Cell cell) {
    if (cell != glm::clamp(cell, Cell(0), kParkourGrid - 1) ||
        std::ranges::count(taken_, cell) > 0) {
      return false;
    }
    taken_.push_back(cell);
    return true;
  }

  bool Turn(Cell corner, Cell heading) {
    // Long runs come first more often, since they have room for obstacles.
    std::vector<std::pair<float, Run>> choices;
    for (const Piece turn : {Piece::kLeft, Piece::kRight}) {
      for (int cells = 0; cells <= 4; ++cells) {
        // The lowest rank is tried first. Each cell takes off 1, up to 2, so runs of two, three
        // and four are equally favoured.
        choices.emplace_back(rng_.Range(0, 4) - std::min(cells, 2), Run{turn, cells});
      }
    }
    std::ranges::sort(choices, {}, &std::pair<float, Run>::first);
    for (const auto& [rank, run] : choices) {
      // A quarter turn to the right, with y as the world's z: heading (1, 0) becomes (0, -1).
      const Cell turned = Cell(heading.y, -heading.x) * (run.corner == Piece::kRight ? 1 : -1);
      // Added before going deeper, so that the runs stay in driving order, and taken off again if
      // the way proves blocked.
      runs.push_back(run);
      if (Follow(corner + turned, turned, run.cells)) {
        return true;
      }
      runs.pop_back();
    }
    return false;
  }

  Rng& rng_;
  int wanted_;
  std::vector<Cell> taken_;
};

/// Deals obstacles from a shuffled pack, so that a course has some of each.
class Dealer {
 public:
  explicit Dealer(Rng& rng) : rng_(rng) {}

  void Fill(std::vector<Piece>& pieces, int cells) {
    while (cells > 0) {
      // Two cells must be left, and three other pieces dealt since the last jump. Corners don't
      // count, but the tally carries over from run to run.
      const bool jump = cells >= CellsOf(Piece::kJump) && sinceJump_ >= kBetweenJumps;
      pieces.push_back(jump ? Piece::kJump : Deal());
      sinceJump_ = jump ? 0 : sinceJump_ + 1;
      cells -= CellsOf(pieces.back());
    }
  }

 private:
  static constexpr int kBetweenJumps = 3;

  Piece Deal() {
    if (pack_.empty()) {
      // A pack is used up before the next is made, and the first holds the rise. So a dip only
      // follows a rise, and the deck never sinks below the height of the climb.
      pack_ = {Piece::kWaves,  Piece::kNarrow,   Piece::kSlalom,
               Piece::kHammer, Piece::kPlatform, high_ ? Piece::kDip : Piece::kRise};
      high_ = !high_;
    }
    std::swap(pack_[rng_.Int(0, static_cast<int>(pack_.size()))], pack_.back());
    const Piece piece = pack_.back();
    pack_.pop_back();
    return piece;
  }

  Rng& rng_;
  std::vector<Piece> pack_;
  bool high_ = false;
  int sinceJump_ = kBetweenJumps - 1;
};

}  // namespace

int CellsOf(Piece piece) {
  return piece == Piece::kClimb || piece == Piece::kJump ? 2 : 1;
}

ParkourPlan PlanParkour(int number, int level) {
  Rng rng(1000 + number * 10 + level);
  // Bits of the number choose the corner: number 3 gives (6, 4), and the way then heads towards
  // -x.
  const Cell first = (kParkourGrid - 1) * Cell(number % 2, number / 2 % 2);
  const Cell heading(first.x == 0 ? 1 : -1, 0);
  const int opening = rng.Int(kOpeningCells + 1, kParkourGrid.x);
  Walk walk(rng, std::min(kFewestCells + kCellsPerLevel * level, kMostCells));
  walk.Follow(first, heading, opening);

  // The outer edge of the first cell. From cell (0, 0) this is (-3.5, -2) * 28 = (-98, -56), and
  // the middle of that cell is at x = -84.
  const Vec2 entry = (Vec2(first) - Vec2(kParkourGrid - 1 + heading) / 2.0f) * kParkourCell;
  ParkourPlan plan{{{entry.x, 0, entry.y}, Euler(0, 90.0f * heading.x, 0)},
                   {Piece::kStart, Piece::kClimb}};
  Dealer dealer(rng);
  dealer.Fill(plan.pieces, opening - kOpeningCells);
  --walk.runs.back().cells;  // For the finish.
  for (const Run& run : walk.runs) {
    plan.pieces.push_back(run.corner);
    dealer.Fill(plan.pieces, run.cells);
  }
  plan.pieces.push_back(Piece::kFinish);
  return plan;
}

}  // namespace content
