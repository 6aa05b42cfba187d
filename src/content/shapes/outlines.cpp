/*
 * Places points by angle around a centre, and turns lists of corners into softer curves. Arcs,
 * ellipses and stars all take their angles through Bearing. Rounding treats its input as closed,
 * while a spline stays open unless told to loop.
 */
#include "content/shapes/outlines.h"

#include <glm/gtx/spline.hpp>

namespace content {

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
  // 360 degrees lands on the same spot as 0, so the last point would double the first.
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
      // The cap stops the cuts at both ends of a short edge from meeting: each takes at most 45%
      // of it.
      return Mix(corner, neighbour, std::min(0.45f, reach / glm::distance(corner, neighbour)));
    };
    const Vec2 from = towards(outline[(i + count - 1) % count]);
    const Vec2 to = towards(outline[(i + 1) % count]);
    for (int step = 0; step <= steps; ++step) {
      const float t = 1.0f * step / steps;
      // A quadratic curve with the corner as its control point, so it bends towards the corner
      // without touching it.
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
  // The loops stop one step short of the final point. For a closed path this is the first point
  // again.
  path.push_back(at(spans));
  return path;
}

}  // namespace content
