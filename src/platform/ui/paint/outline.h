// The outlines of flat shapes, and the geometry that drawing them needs.
#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

namespace platform {

/// Points in order; a closed outline runs anticlockwise and does not repeat its first point.
using Outline = std::vector<Vec2>;

/// `pixelsPerUnit` decides how finely curves are divided. `lean` is the sides' run per unit of
/// rise.
Outline BoxOutline(const Rect& area, float radius, float lean, float pixelsPerUnit);
/// Along the ellipse that fits `area`, both ends included; degrees are clockwise from the top.
Outline ArcOutline(const Rect& area, float startDegrees, float degrees, float pixelsPerUnit);
Outline EllipseOutline(const Rect& area, float pixelsPerUnit);

/// Without repeated points, and turned to run anticlockwise.
Outline Tidied(Outline outline);
/// The part where dot(point, normal) is at most `limit`.
Outline Cut(const Outline& outline, Vec2 normal, float limit);
/// For each point, the step to the right that moves both its edges by one unit: outwards, when
/// closed.
std::vector<Vec2> Mitres(const Outline& outline, bool closed);
/// A closed outline moved inwards.
Outline Inset(Outline outline, float distance);

}  // namespace platform
