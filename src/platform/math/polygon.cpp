#include "platform/math/polygon.h"

#include <numeric>

namespace platform {
namespace {

/// Twice the triangle's signed area.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner can be cut off without covering any of the `remaining` points.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& remaining,
           std::array<int, 3> corner, float winding) {
  const Vec2 a = outline[corner[0]];
  const Vec2 b = outline[corner[1]];
  const Vec2 c = outline[corner[2]];
  if (Turn(a, b, c) * winding < 0) {
    return false;
  }
  return std::ranges::none_of(remaining, [&](int index) {
    const Vec2 p = outline[index];
    return p != a && p != b && p != c && Turn(a, b, p) * winding >= 0 &&
           Turn(b, c, p) * winding >= 0 && Turn(c, a, p) * winding >= 0;
  });
}

}  // namespace

float SignedArea(const std::vector<Vec2>& outline) {
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
  }
  return area;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  const float winding = SignedArea(outline) < 0 ? -1 : 1;
  std::vector<int> remaining(outline.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  std::size_t at = 0;
  std::size_t misses = 0;
  while (remaining.size() >= 3) {
    const std::size_t count = remaining.size();
    at = (at + 1) % count;
    const std::array corner{remaining[(at + count - 1) % count], remaining[at],
                            remaining[(at + 1) % count]};
    // An outline that crosses itself may have no ear; cutting anyway makes the loop end.
    if (IsEar(outline, remaining, corner, winding) || ++misses > count) {
      triangles.push_back(corner);
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    }
  }
  return triangles;
}

}  // namespace platform
