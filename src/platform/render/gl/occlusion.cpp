#include "platform/render/gl/occlusion.h"

#include <algorithm>
#include <array>

#include "platform/render/occluder.h"

namespace platform {
namespace {

// Metres: occluders farther than this hide too little to be worth their time.
constexpr float kFarthestOccluder = 400;
// Share of a box's half size that the eye must lie beyond one of its faces to be said to face it;
// a face seen edge on covers nothing and would only add rounding errors.
constexpr float kFacingMargin = 1e-3f;
// Smallest area, in cells squared, of the triangle that fixes a face's plane on the map.
constexpr float kSmallestFace = 1e-4f;
// Cells: how far inside an edge's bound a row's covered span is kept, so that the rounding of the
// division that finds it lets in no cell that the edge passes by. A cell right at it may be left
// out.
constexpr float kSpanRounding = 1e-3f;

struct Projected {
  Vec2 cell;       ///< Where it falls on the map.
  float nearness;  ///< One over its depth.
};

/// A value that varies linearly across the map: `v = a x + b y + c`.
struct Affine2 {
  float a = 0;
  float b = 0;
  float c = 0;

  float At(Vec2 p) const { return a * p.x + b * p.y + c; }
  /// The least value over the cell whose centre is `p`.
  float LeastAround(Vec2 p) const { return At(p) - 0.5f * (std::abs(a) + std::abs(b)); }
};

std::optional<Affine2> Through(const Projected& p0, const Projected& p1, const Projected& p2) {
  const Vec2 u = p1.cell - p0.cell;
  const Vec2 v = p2.cell - p0.cell;
  const float det = u.x * v.y - v.x * u.y;
  if (std::abs(det) < kSmallestFace) {
    return std::nullopt;
  }
  const float du = p1.nearness - p0.nearness;
  const float dv = p2.nearness - p0.nearness;
  Affine2 plane;
  plane.a = (du * v.y - dv * u.y) / det;
  plane.b = (dv * u.x - du * v.x) / det;
  plane.c = p0.nearness - plane.a * p0.cell.x - plane.b * p0.cell.y;
  return plane;
}

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The convex hull, anticlockwise.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
  std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
  std::vector<Vec2> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
      --k;
    }
    hull[k++] = points[i];
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
      --k;
    }
    hull[k++] = points[i];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  return hull;
}

/// The cells `first` to `last` (not included) of the row whose centres lie at `y`, within `x0` to
/// `x1`, that the outline `hull` covers whole: its edges pass by none of their corners.
std::pair<int, int> CoveredSpan(const std::vector<Vec2>& hull, float y, int x0, int x1) {
  // Bounds on the cells' centres, in cells.
  float left = static_cast<float>(x0) + 0.5f;
  float right = static_cast<float>(x1) - 0.5f;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Vec2 a = hull[i];
    const Vec2 edge = hull[(i + 1) % hull.size()] - a;
    // A centre x is inside by enough where `room - edge.y * x` is not negative.
    const float room =
        edge.x * (y - a.y) + edge.y * a.x - 0.5f * (std::abs(edge.x) + std::abs(edge.y));
    if (edge.y > 0) {
      right = std::min(right, room / edge.y - kSpanRounding);
    } else if (edge.y < 0) {
      left = std::max(left, room / edge.y + kSpanRounding);
    } else if (room < 0) {
      return {x0, x0};
    }
  }
  const int first = static_cast<int>(std::ceil(left - 0.5f));
  const int last = static_cast<int>(std::floor(right - 0.5f)) + 1;
  return {std::max(first, x0), std::min(last, x1)};
}

}  // namespace

OcclusionMap::OcclusionMap(const View& view)
    : view_(view),
      cells_(kWidth / 2.0f, kHeight / 2.0f),
      nearness_(static_cast<std::size_t>(kWidth) * kHeight, 0.0f) {
  if (view.camera.orthographic) {
    return;
  }
  for (const Occluder* occluder : Occluder::All()) {
    if (!occluder->OnLayers(view.camera.cullingMask)) {
      continue;
    }
    const Mat4& model = occluder->transform().Matrix();
    for (const Mat4& box : occluder->boxes) {
      Add(model * box);
    }
  }
}

void OcclusionMap::Add(const Mat4& box) {
  const Bounds whole = Bounds{Vec3(-1), Vec3(1)}.Transformed(box);
  if (DistanceTo(whole, view_.pose.position) > kFarthestOccluder || !view_.frustum.Touches(whole)) {
    return;
  }
  const Vec3 eye = Vec3(glm::inverse(box) * Vec4(view_.pose.position, 1));
  if (glm::all(glm::lessThanEqual(glm::abs(eye), Vec3(1)))) {
    return;
  }
  // Only the part in front of the near plane counts, which is a convex solid too. Its outline is
  // the hull of its corners.
  const float nearest = view_.camera.nearClip;
  std::array<Vec4, 8> clips;
  for (int i = 0; i < 8; ++i) {
    const Vec3 local(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    clips[i] = view_.toClip * box * Vec4(local, 1);
  }
  const auto project = [this](Vec4 clip) {
    return Projected{(Vec2(clip) / clip.w + 1.0f) * cells_, 1 / clip.w};
  };
  const auto crossing = [nearest](Vec4 a, Vec4 b) {
    return a + (b - a) * ((nearest - a.w) / (b.w - a.w));
  };
  std::vector<Vec2> cells;
  bool cut = false;
  for (int i = 0; i < 8; ++i) {
    if (clips[i].w >= nearest) {
      cells.push_back(project(clips[i]).cell);
      continue;
    }
    cut = true;
    for (const int bit : {1, 2, 4}) {
      if (clips[i ^ bit].w > nearest) {
        cells.push_back(project(crossing(clips[i], clips[i ^ bit])).cell);
      }
    }
  }
  // A ray enters the solid through the farthest of the planes that face the eye: those of the
  // box's faces, and the near plane where it cuts the box.
  std::vector<Affine2> planes;
  if (cut) {
    planes.push_back({.c = 1 / nearest});
  }
  for (int axis = 0; axis < 3; ++axis) {
    for (const int side : {-1, 1}) {
      if (static_cast<float>(side) * eye[axis] <= 1 + kFacingMargin) {
        continue;
      }
      const int fixed = side > 0 ? 1 << axis : 0;
      const int u = 1 << ((axis + 1) % 3);
      const int v = 1 << ((axis + 2) % 3);
      std::vector<Projected> face;
      const std::array loop{fixed, fixed | u, fixed | u | v, fixed | v};
      for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec4 a = clips[loop[i]];
        const Vec4 b = clips[loop[(i + 1) % loop.size()]];
        if (a.w >= nearest) {
          face.push_back(project(a));
        }
        if ((a.w - nearest) * (b.w - nearest) < 0) {
          face.push_back(project(crossing(a, b)));
        }
      }
      // The widest triangle of the part in front fixes the plane best.
      std::optional<Affine2> best;
      float widest = 0;
      for (std::size_t i = 2; i < face.size(); ++i) {
        const float width = std::abs(Cross(face[0].cell, face[i - 1].cell, face[i].cell));
        if (width > widest) {
          widest = width;
          best = Through(face[0], face[i - 1], face[i]);
        }
      }
      if (best) {
        planes.push_back(*best);
      }
    }
  }
  const std::vector<Vec2> hull = Hull(std::move(cells));
  if (planes.empty() || hull.size() < 3) {
    return;
  }
  Vec2 low = hull.front();
  Vec2 high = hull.front();
  for (const Vec2 p : hull) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const int x0 = std::max(static_cast<int>(std::floor(low.x)), 0);
  const int y0 = std::max(static_cast<int>(std::floor(low.y)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(high.x)), kWidth);
  const int y1 = std::min(static_cast<int>(std::ceil(high.y)), kHeight);
  for (int y = y0; y < y1; ++y) {
    const auto [first, last] = CoveredSpan(hull, static_cast<float>(y) + 0.5f, x0, x1);
    for (int x = first; x < last; ++x) {
      const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      float nearness = std::numeric_limits<float>::max();
      for (const Affine2& plane : planes) {
        nearness = std::min(nearness, plane.LeastAround(centre));
      }
      if (nearness > 0) {
        At(x, y) = std::max(At(x, y), nearness);
        any_ = true;
      }
    }
  }
}

bool OcclusionMap::Hides(const Bounds& box) const {
  if (!any_) {
    return false;
  }
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  float nearest = 0;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                      i & 4 ? box.max.z : box.min.z);
    const Vec4 clip = view_.toClip * Vec4(corner, 1);
    if (clip.w < view_.camera.nearClip) {
      return false;
    }
    const Vec2 cell = (Vec2(clip) / clip.w + 1.0f) * cells_;
    low = glm::min(low, cell);
    high = glm::max(high, cell);
    nearest = std::max(nearest, 1 / clip.w);
  }
  const int x0 = std::max(static_cast<int>(std::floor(low.x)), 0);
  const int y0 = std::max(static_cast<int>(std::floor(low.y)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(high.x)), kWidth);
  const int y1 = std::min(static_cast<int>(std::ceil(high.y)), kHeight);
  if (x0 >= x1 || y0 >= y1) {
    return false;
  }
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (At(x, y) <= nearest) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace platform
