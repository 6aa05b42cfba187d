/*
 * Builds the right half of a car's hull and glasshouse as skins of small facets. Plan gives the
 * points around a shell seen from above, from the front's centre to the back's; HullWall or
 * CabinWall raises a column of points from each, and Shell carries the column over the top to the
 * centre line. Once all columns are in, AddTo turns ranges of that grid into facets, with normals
 * taken from neighbouring points. DeckHeight and RoofHeight define the top surfaces; the walls are
 * fitted to them too, so a change there moves hull, cabin and fittings together.
 */
#include "content/cars/body/shells.h"

#include <span>

namespace content {
namespace {

using HeightField = float (*)(const CarShape&, float x, float z);

constexpr float kDeckCrown = 0.05f;  ///< Metres by which a surface falls towards its sides.
constexpr float kRoofCrown = 0.045f;
constexpr float kShoulder = 0.135f;    ///< From the hull's side to the foot of the glass.
constexpr float kFlatEnough = 0.001f;  ///< A quad that is twisted more is split in two.
constexpr int kFaceColumns = 3;

/// One line around the hull's wall.
struct WallRow {
  float rise;  ///< 0 at the sill, 1 at the deck.
  float side;  ///< Metres inside the widest line.
  float nose;  ///< Shares of each end's rake.
  float tail;
};
constexpr WallRow kWall[] = {{0.00f, 0.050f, 0.20f, 0.95f}, {0.13f, 0.008f, 0.08f, 0.45f},
                             {0.28f, 0.045f, 0.02f, 0.08f}, {0.49f, 0.028f, 0.00f, 0.00f},
                             {0.56f, 0.020f, 0.04f, 0.36f}, {0.79f, 0.000f, 0.38f, 0.50f},
                             {0.94f, 0.040f, 0.85f, 0.60f}};
// The index in kWall of the widest line, at a rise of 0.79. The normals break there, which shows
// as a sharp shoulder; a row put in before it must raise this number.
constexpr int kShoulderRow = 5;

/// One line around a top surface: how far it lies towards the middle, and its share of the drop
/// with which the edge is rounded.
struct TopRow {
  float inward;
  float drop;
};
// The last row has to lie at 1, or the surface would stop short of the centre line.
constexpr TopRow kDeckRows[] = {{0.05f, 0.3f}, {0.14f, 0}, {0.34f, 0}, {0.6f, 0}, {1, 0}};
constexpr TopRow kRoofRows[] = {{0.12f, 0.1f}, {0.45f, 0}, {1, 0}};
// The shares from the foot of the glass to the roof's edge. LoftCabin relies on two of them: below
// 0.16 the rear window's columns are bodywork, and above 0.95 the rail begins.
constexpr float kGlassRows[] = {0, 0.16f, 0.44f, 0.72f, 0.95f, 1};

float Square(float value) {
  return value * value;
}
float Bump(float distance, float reach) {
  // 1 at the middle, 0.37 at `reach` and about 0.02 at twice that.
  return std::exp(-Square(distance / reach));
}

struct PlanEnd {
  float z;
  float sweep;
  float corner;
};

/// From the centre line round the corner to the side; `direction` is 1 for a front and -1 for a
/// back.
Outline PlanOfEnd(float halfWidth, const PlanEnd& end, float direction, int cornerColumns) {
  // The face is a parabola up to where the corner begins. With a half width of 0.9, a corner of
  // 0.2, a sweep of 0.1 and a front at z = 2, it ends at x = 0.7, z = 1.94.
  const float faceWidth = halfWidth - end.corner;
  Outline plan;
  for (int i = 0; i <= kFaceColumns; ++i) {
    const float x = faceWidth * i / kFaceColumns;
    plan.emplace_back(x, end.z - direction * end.sweep * Square(x / halfWidth));
  }
  const Vec2 from = plan.back();
  // The face's slope at its end. `tip` lies on that tangent, so the corner starts without a kink;
  // in the same example it is at z = 1.905 and the corner ends on the side at 1.705.
  const float slope = -direction * 2 * end.sweep * faceWidth / Square(halfWidth);
  const Vec2 tip(halfWidth, from.y + slope * end.corner);
  const Vec2 to(halfWidth, tip.y - direction * end.corner);
  for (int i = 1; i <= cornerColumns; ++i) {
    const float t = 1.0f * i / cornerColumns;
    // A quadratic Bézier curve with `tip` as its control point. The loop starts at 1, as `from` is
    // in the plan already.
    plan.push_back(Mix(Mix(from, tip, t), Mix(tip, to, t), t));
  }
  return plan;
}

/// Half of a rounded rectangle seen from above, in x and z, from the front to the back.
Outline Plan(float halfWidth, const PlanEnd& front, const PlanEnd& back, int cornerColumns,
             int sideColumns) {
  Outline plan = PlanOfEnd(halfWidth, front, 1, cornerColumns);
  const Outline rear = PlanOfEnd(halfWidth, back, -1, cornerColumns);
  const Vec2 sideStart = plan.back();
  // Both ends of the side are left out here, since the front's plan ends with one and the rear's
  // reversed plan starts with the other. The hull gets 26 points, for 3 + 4 + 11 + 4 + 3 strips.
  for (int i = 1; i < sideColumns; ++i) {
    plan.push_back(Mix(sideStart, rear.back(), 1.0f * i / sideColumns));
  }
  plan.insert(plan.end(), rear.rbegin(), rear.rend());
  return plan;
}

/// The share of the full width that is left at `z` by the taper of both ends.
float Taper(const CarShape& shape, float z) {
  // The loss grows with the square of the way from the axle to the end: a nose taper of 0.1 takes
  // 0.025 halfway and 0.1 at the tip.
  return 1 - shape.nose.taper * Square(InverseLerp(shape.AxleZ(), shape.NoseZ(), z)) -
         shape.tail.taper * Square(InverseLerp(-shape.AxleZ(), shape.TailZ(), z));
}

/// Columns of points that climb a wall and then run over the top to the centre line.
class Shell {
 public:
  // `wallRows` is the number of points in a wall, and a `creaseRow` of -1 means no crease. The
  // shape is held by reference and must outlive the shell.
  Shell(const CarShape& shape, HeightField top, int wallRows, int creaseRow)
      : shape_(shape), top_(top), wallRows_(wallRows), creaseRow_(creaseRow) {}

  /// `spineReach` bounds the z at which a column meets the centre line.
  void AddColumn(Path wall, std::span<const TopRow> rows, Vec2 spineReach) {
    const Vec3 edge = wall.back();
    // How far the wall ends below the top surface. The rows take up a share of it, which rounds
    // the edge: with a drop of 4 cm and a share of 0.3, the first row still lies 1.2 cm low.
    const float drop = top_(shape_, edge.x, edge.z) - edge.y;
    // The clamp gathers the columns of a front or back in one point on the centre line, well
    // inside the surface; AddTo then makes triangles there.
    const Vec3 spine(0, 0, Clamp(edge.z, spineReach.x, spineReach.y));
    for (const TopRow& row : rows) {
      const Vec3 point = Mix(edge, spine, row.inward);
      wall.emplace_back(point.x, top_(shape_, point.x, point.z) - drop * row.drop, point.z);
    }
    columns_.push_back(std::move(wall));
  }

  int LastColumn() const { return static_cast<int>(columns_.size()) - 1; }
  // Read from the first column, so there must be one, and the others must have as many points.
  int LastRow() const { return static_cast<int>(columns_[0].size()) - 1; }

  void AddTo(Skin& skin, int fromColumn, int toColumn, int fromRow, int toRow) const {
    for (int column = fromColumn; column < toColumn; ++column) {
      for (int row = fromRow; row < toRow; ++row) {
        // The cell lies above its lower corners and below its upper ones. On the crease row the
        // cells on either side thus get different normals for the same point.
        const Corner a = At(column + 1, row, true);
        const Corner b = At(column + 1, row + 1, false);
        const Corner c = At(column, row + 1, false);
        const Corner d = At(column, row, true);
        // The cross product of the diagonals. Along it, the distance from `a` to `b` is the gap
        // between the diagonals, which is 0 for a flat quad.
        const Vec3 normal =
            glm::normalize(glm::cross(c.position - a.position, d.position - b.position));
        // The upper edge has shrunk to a point, as at the gathered centre line; a quad would hold
        // the same corner twice.
        if (glm::distance(b.position, c.position) < kFlatEnough) {
          skin.push_back({a, b, d});
        } else if (std::abs(glm::dot(normal, b.position - a.position)) < kFlatEnough) {
          skin.push_back({a, b, c, d});
        } else {
          skin.push_back({a, b, c});
          skin.push_back({a, c, d});
        }
      }
    }
  }

 private:
  /// `above` says on which side of a crease the corner is wanted.
  Corner At(int column, int row, bool above) const {
    const Vec3 point = columns_[column][row];
    // On the top the normal comes from the slope of the height function over 4 cm. Both height
    // functions are symmetric in x, so at x = 0 it does not lean sideways and the halves meet
    // without a seam. The first top row still counts as wall, for a smooth rounded edge.
    if (row > wallRows_) {
      constexpr float kStep = 0.02f;
      const auto rise = [&](float dx, float dz) {
        return top_(shape_, point.x + dx, point.z + dz) - top_(shape_, point.x - dx, point.z - dz);
      };
      return {point, glm::normalize(Vec3(-rise(kStep, 0), 2 * kStep, -rise(0, kStep)))};
    }
    Vec3 upwards;
    // The direction up the wall is the sum of the steps below and above the point. On the crease
    // just one of them counts, and row 0 has none below.
    if (row > 0 && !(row == creaseRow_ && above)) {
      upwards += glm::normalize(point - columns_[column][row - 1]);
    }
    if (row != creaseRow_ || above) {
      upwards += glm::normalize(columns_[column][row + 1] - point);
    }
    // The first and last columns lie on the centre line. A purely sideways direction gives them
    // normals without an x, as the mirrored half needs.
    Vec3 forwards = column == 0 ? -kRight : kRight;
    if (column > 0 && column < LastColumn()) {
      forwards = glm::normalize(columns_[column - 1][row] - point) +
                 glm::normalize(point - columns_[column + 1][row]);
    }
    return {point, glm::normalize(glm::cross(upwards, forwards))};
  }

  const CarShape& shape_;
  HeightField top_;
  int wallRows_;
  int creaseRow_;
  std::vector<Path> columns_;
};

Path HullWall(const CarShape& shape, Vec2 plan) {
  const float z = plan.y;
  // The edges run from high to low: with axles at 1.3 the value is 1 up to 0.45 from the middle
  // and 0 from 1.15 on.
  const float atDoors = glm::smoothstep(shape.AxleZ() - 0.15f, shape.AxleZ() - 0.85f, std::abs(z));
  const float atNose = glm::smoothstep(shape.AxleZ() - 0.1f, shape.NoseZ() - 0.2f, z);
  const float atTail = glm::smoothstep(0.1f - shape.AxleZ(), shape.TailZ() + 0.2f, z);
  const float bottom = shape.sill + shape.nose.lift * atNose + shape.tail.lift * atTail;
  Path wall;
  for (const WallRow& row : kWall) {
    // The doors are hollowed; around the wheels the side stays nearly flat.
    const bool hollow = row.rise > 0.2f && row.rise < 0.7f;
    // The row with a side of 0.045 goes in by that much plus the waist at the doors, but by 0.009
    // next to the wheels.
    const float inset = row.side * (hollow ? Mix(0.2f, 1.0f, atDoors) : 1) + shape.waist * atDoors;
    // The inset scales x instead of being subtracted, so points on the centre line stay at exactly
    // 0, which AddSkin tests for. The height must wait until x and z are final, because the deck's
    // height depends on both.
    Vec3 point(plan.x * Taper(shape, z) * (1 - inset / shape.HalfWidth()), 0,
               z - row.nose * shape.nose.rake * atNose + row.tail * shape.tail.rake * atTail);
    point.y = Mix(bottom, DeckHeight(shape, point.x, point.z), row.rise);
    wall.push_back(point);
  }
  return wall;
}

Path CabinWall(const CarShape& shape, Vec2 footPlan, Vec2 roofPlan) {
  constexpr float kSunk = 0.012f;
  constexpr float kBulge = 0.022f;
  // The foot is sunk into the deck so that no gap shows under the glass.
  const Vec3 foot(footPlan.x, DeckHeight(shape, footPlan.x, footPlan.y) - kSunk, footPlan.y);
  Vec3 edge(roofPlan.x, RoofHeight(shape, roofPlan.x, roofPlan.y), roofPlan.y);
  // Steep glass rounds into the roof; shallow glass all but continues it.
  const float steepness = (edge.y - foot.y) / glm::distance(footPlan, roofPlan);
  // Shell takes this as the drop that rounds the roof's edge. A rise of 0.4 over 0.8 lowers it by
  // 1.4 cm; over 0.2 it would be 5.6, which is held at 4.
  edge.y -= std::min(0.04f, 0.028f * steepness);
  const Vec3 along = glm::normalize(edge - foot);
  const Vec3 outward = Normalized(kUp - along * along.y);
  Path wall;
  for (const float t : kGlassRows) {
    // The bulge is 0 at both ends and reaches its full 2.2 cm halfway up.
    wall.push_back(Mix(foot, edge, t) + outward * (kBulge * 4 * t * (1 - t)));
  }
  return wall;
}

}  // namespace

float DeckHeight(const CarShape& shape, float x, float z) {
  const CabinShape& cabin = shape.cabin;
  const float toNose = InverseLerp(cabin.screenZ, shape.NoseZ(), z);
  const float toTail = InverseLerp(cabin.backZ, shape.TailZ(), z);
  // A straight line from cowl to deck runs on under the cabin, and the nose and tail bend it
  // towards their own heights. Halfway to the nose 0.15 + 0.0875, about 24%, of the difference is
  // reached; halfway to the tail 25%.
  const float centre =
      Mix(shape.cowl, shape.deck, InverseLerp(cabin.screenZ, cabin.backZ, z)) +
      (shape.nose.height - shape.cowl) * (0.3f * toNose + 0.7f * toNose * Square(toNose)) +
      (shape.tail.height - shape.deck) * Square(toTail);
  const float across = std::abs(x) / shape.HalfWidth();
  const float humps = shape.nose.hump * Bump(z - shape.AxleZ() - 0.05f, 0.62f) +
                      shape.tail.hump * Bump(z + shape.AxleZ(), 0.7f);
  // The humps stand over the wheels: they are absent up to 0.35 of the half width and full from
  // 0.85.
  return centre - kDeckCrown * Square(across) + humps * glm::smoothstep(0.35f, 0.85f, across);
}

float CabinHalfWidth(const CarShape& shape) {
  return shape.HalfWidth() - kShoulder - shape.waist / 2;
}

float RoofHalfWidth(const CarShape& shape) {
  return CabinHalfWidth(shape) - shape.cabin.tumble;
}

float RoofHeight(const CarShape& shape, float x, float z) {
  const CabinShape& cabin = shape.cabin;
  const float halfLength = (cabin.roofFrontZ - cabin.roofRearZ) / 2;
  // The peak lies 6% of the half length ahead of the middle, so the roof falls by 0.88 of the arch
  // at its front and by 1.12 at its rear.
  const float peakZ = cabin.roofRearZ + halfLength * 1.06f;
  return cabin.height - kRoofCrown * Square(x / RoofHalfWidth(shape)) -
         cabin.arch * Square((z - peakZ) / halfLength);
}

Skin LoftHull(const CarShape& shape) {
  constexpr int kCornerColumns = 4;
  constexpr int kSideColumns = 11;
  constexpr float kSpineInset = 0.95f;
  Shell shell(shape, DeckHeight, std::size(kWall), kShoulderRow);
  for (const Vec2& plan :
       Plan(shape.HalfWidth(), {shape.NoseZ(), shape.nose.sweep, shape.nose.corner},
            {shape.TailZ(), shape.tail.sweep, shape.tail.corner}, kCornerColumns, kSideColumns)) {
    shell.AddColumn(HullWall(shape, plan), kDeckRows,
                    {shape.TailZ() + kSpineInset, shape.NoseZ() - kSpineInset});
  }
  Skin skin;
  shell.AddTo(skin, 0, shell.LastColumn(), 0, shell.LastRow());
  return skin;
}

CabinSkins LoftCabin(const CarShape& shape) {
  constexpr int kCornerColumns = 2;
  constexpr int kSideColumns = 5;
  constexpr int kWallRows = std::size(kGlassRows);
  constexpr int kGlassTop = kWallRows - 2;
  const CabinShape& cabin = shape.cabin;
  // Glass that lies flatter also wraps further round.
  const float frontSweep = 0.08f + 0.22f * (cabin.screenZ - cabin.roofFrontZ);
  const float backSweep = 0.04f + 0.18f * (cabin.roofRearZ - cabin.backZ);
  // Foot and roof must be planned with the same column counts, because the loop below pairs their
  // points by index.
  Outline foot = Plan(CabinHalfWidth(shape), {cabin.screenZ, frontSweep, 0.06f},
                      {cabin.backZ, backSweep, 0.16f}, kCornerColumns, kSideColumns);
  const Outline roof = Plan(RoofHalfWidth(shape), {cabin.roofFrontZ, 0.09f, 0.05f},
                            {cabin.roofRearZ, 0.05f, 0.08f}, kCornerColumns, kSideColumns);
  // Below half the roof's length, so that the two bounds of the spine cannot cross on a short
  // roof: a length of 1 gives 0.45.
  const float spineInset = std::min(0.5f, (cabin.roofFrontZ - cabin.roofRearZ) * 0.45f);

  CabinSkins skins;
  Shell shell(shape, RoofHeight, kWallRows, -1);
  for (std::size_t i = 0; i < foot.size(); ++i) {
    // The taper comes first, since both the wall and the footprint are made from the narrowed
    // foot.
    foot[i].x *= Taper(shape, foot[i].y);
    shell.AddColumn(CabinWall(shape, foot[i], roof[i]), kRoofRows,
                    {cabin.roofRearZ + spineInset, cabin.roofFrontZ - spineInset});
    skins.footprint.push_back(foot[i] * 0.985f);
  }
  const int last = shell.LastColumn();
  // The strips are 0 to 3 for the windscreen, 3 to 5 for its pillar, 5 to 10 for the side, 10 to
  // 12 for the rear pillar and 12 to 15 for the rear window. Neighbouring ranges share their
  // border points, so the skins join.
  const int sideStart = kFaceColumns + kCornerColumns;
  const int sideEnd = sideStart + kSideColumns;
  shell.AddTo(skins.windscreen, 0, kFaceColumns, 0, kGlassTop);
  shell.AddTo(skins.pillars, kFaceColumns, sideStart, 0, kGlassTop);
  shell.AddTo(skins.side, sideStart, sideEnd, 0, kGlassTop);
  shell.AddTo(skins.rearPillar, sideEnd, last - kFaceColumns, 0, kGlassTop);
  // The lowest band under the rear window goes to the pillar's skin, and the window starts a row
  // higher.
  shell.AddTo(skins.rearPillar, last - kFaceColumns, last, 0, 1);
  shell.AddTo(skins.rearWindow, last - kFaceColumns, last, 1, kGlassTop);
  shell.AddTo(skins.pillars, 0, last, kGlassTop, kWallRows);
  shell.AddTo(skins.roof, 0, last, kWallRows, shell.LastRow());
  return skins;
}

}  // namespace content
