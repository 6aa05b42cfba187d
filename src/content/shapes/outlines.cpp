#include "content/shapes/outlines.h"

#include <glm/gtx/spline.hpp>
#include <numeric>

namespace content {
namespace {

/// Twice the triangle's signed area.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner can be cut off without covering any of the `remaining` points.
bool IsEar(const Outline& outline, const std::vector<int>& remaining, std::array<int, 3> corner,
           float winding) {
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

Vec2 Bearing(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

Outline ArcOutline(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
  Outline outline;
  for (int i = 0; i <= steps; ++i) {
    outline.push_back(center + radii * Bearing(Mix(fromDegrees, toDegrees, 1.0f * i / steps)));
  }
  return outline;
}

Outline EllipseOutline(Vec2 center, Vec2 radii, int sides) {
  Outline outline = ArcOutline(center, radii, 0, 360, sides);
  outline.pop_back();
  return outline;
}

Outline RectOutline(Vec2 min, Vec2 max) {
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}

Outline StarOutline(Vec2 center, float outerRadius, float innerRadius, int points) {
  Outline outline;
  for (int i = 0; i < points * 2; ++i) {
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    outline.push_back(center + radius * Bearing(90 + 180.0f * i / points));
  }
  return outline;
}

Outline RoundCorners(const Outline& outline, float reach, int steps) {
  Outline rounded;
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](Vec2 neighbour) {
      return Mix(corner, neighbour, std::min(0.45f, reach / glm::distance(corner, neighbour)));
    };
    const Vec2 from = towards(outline[(i + count - 1) % count]);
    const Vec2 to = towards(outline[(i + 1) % count]);
    for (int step = 0; step <= steps; ++step) {
      const float t = 1.0f * step / steps;
      rounded.push_back(Mix(Mix(from, corner, t), Mix(corner, to, t), t));
    }
  }
  return rounded;
}

Path SplinePath(const Path& points, int steps, bool loop) {
  const int count = static_cast<int>(points.size());
  if (count < 2) {
    return points;
  }
  const auto at = [&](int i) {
    return points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  const int spans = loop ? count : count - 1;
  Path path;
  for (int i = 0; i < spans; ++i) {
    for (int step = 0; step < steps; ++step) {
      path.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), 1.0f * step / steps));
    }
  }
  path.push_back(at(spans));
  return path;
}

float SignedArea(const Outline& outline) {
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
  }
  return area;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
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

}  // namespace content
