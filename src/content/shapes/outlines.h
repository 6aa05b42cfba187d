// Flat outlines and paths for the mesh builder and the painter.
#pragma once

#include "content/shapes/mesh_builder.h"
#include "platform/math/polygon.h"

namespace content {

/// The unit vector `degrees` anticlockwise from +x.
Vec2 Bearing(float degrees);
/// `steps` + 1 points on an ellipse, with both ends included.
Outline ArcOutline(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps);
/// Anticlockwise, like the other closed outlines here.
Outline EllipseOutline(Vec2 center, Vec2 radii, int sides);
Outline RectOutline(Vec2 min, Vec2 max);
/// With one point straight up.
Outline StarOutline(Vec2 center, float outerRadius, float innerRadius, int points);
/// A closed outline with each corner rounded off from `reach` before it to `reach` after it.
Outline RoundCorners(const Outline& outline, float reach, int steps = 2);
/// A smooth curve through the points, with `steps` pieces between each two.
Path SplinePath(const Path& points, int steps, bool loop = false);

}  // namespace content
