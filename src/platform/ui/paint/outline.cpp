/*
 * Builds outlines in the caller's units and reshapes them. Curves take their number of points from
 * their size in pixels. Closed shapes end in `Tidied`, which drops doubled points and settles the
 * direction, so that `Mitres`, working from the right of each edge, points outwards and `Inset`
 * moves inwards.
 */
#include "platform/ui/paint/outline.h"

#include "platform/math/polygon.h"

namespace platform {
namespace {

// Pixels by which a curve's chords may stray from it: a quarter is lost in the smoothed edges.
constexpr float kCurveErrorPixels = 0.25f;
constexpr float kShortestMitre = 0.15f;  ///< Squared; keeps a sharp corner from shooting out.

Vec2 RightOf(Vec2 edge) {
  const float length = glm::length(edge);
  return length > 0 ? Vec2(edge.y, -edge.x) / length : Vec2(0);
}

}  // namespace

Outline ArcOutline(const Rect& area, float startDegrees, float degrees, float pixelsPerUnit) {
  const Vec2 radii = area.Size() / 2.0f;
  const float pixels = std::max({radii.x, radii.y, 0.0f}) * pixelsPerUnit;
  // A chord over angle t strays about r * t * t / 8 from its arc. A radius of 50 pixels gives 5
  // steps to the radian, and so 8 steps for a quarter turn.
  const float stepsPerRadian = std::sqrt(pixels / (8 * kCurveErrorPixels));
  const int steps = 1 + static_cast<int>(std::abs(degrees) * kDegToRad * stepsPerRadian);
  Outline arc;
  for (int i = 0; i <= steps; ++i) {
    const float angle = (startDegrees + degrees * static_cast<float>(i) / steps) * kDegToRad;
    // Sine for x and cosine for y put 0 degrees at the top and make positive angles clockwise.
    arc.push_back(area.Center() + radii * Vec2(std::sin(angle), std::cos(angle)));
  }
  return arc;
}

Outline EllipseOutline(const Rect& area, float pixelsPerUnit) {
  return Tidied(ArcOutline(area, 0, -360, pixelsPerUnit));
}

Outline BoxOutline(const Rect& area, float radius, float lean, float pixelsPerUnit) {
  // Makes room for the slant: lean 0.2 at height 100 takes 10 off each side, and the loop then
  // moves the top by 10 and the bottom by -10, back to the area's edges.
  const Vec2 run{std::min(std::abs(lean) * area.Size().y, area.Size().x) / 2, 0};
  const Rect upright{area.min + run, area.max - run};
  radius = std::min({radius, upright.Size().x / 2, upright.Size().y / 2});
  const Rect centers{upright.min + radius, upright.max - radius};
  Outline outline;
  float start = 90;
  for (const Vec2 corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
    const Vec2 center = centers.At(corner);
    for (Vec2 point : ArcOutline({center - radius, center + radius}, start, -90, pixelsPerUnit)) {
      point.x += std::copysign(run.x, lean) * (2 * area.ShareOf(point).y - 1);
      outline.push_back(point);
    }
    start -= 90;
  }
  return Tidied(std::move(outline));
}

Outline Tidied(Outline outline) {
  // `std::unique` compares neighbours only, so a last point that repeats the first, as in a full
  // ellipse, is dropped separately.
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) {
    outline.pop_back();
  }
  if (SignedArea(outline) < 0) {
    std::ranges::reverse(outline);
  }
  return outline;
}

Outline Cut(const Outline& outline, Vec2 normal, float limit) {
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    const float beyondA = glm::dot(a, normal) - limit;
    const float beyondB = glm::dot(b, normal) - limit;
    if (beyondA <= 0) {
      kept.push_back(a);
    }
    // Strictly below zero, so a point on the line is kept once, by the test above. Distances of -3
    // and 1 put the crossing at 0.75 of the edge.
    if (beyondA * beyondB < 0) {
      kept.push_back(Mix(a, b, beyondA / (beyondA - beyondB)));
    }
  }
  return Tidied(std::move(kept));
}

std::vector<Vec2> Mitres(const Outline& outline, bool closed) {
  const std::size_t count = outline.size();
  std::vector<Vec2> mitres;
  for (std::size_t i = 0; i < count; ++i) {
    Vec2 before = RightOf(outline[i] - outline[(i + count - 1) % count]);
    Vec2 after = RightOf(outline[(i + 1) % count] - outline[i]);
    // The ends of an open line have one edge each, so it stands in for both.
    if (!closed && i == 0) {
      before = after;
    } else if (!closed && i == count - 1) {
      after = before;
    }
    const Vec2 mean = (before + after) / 2.0f;
    // Puts the offset point on both shifted edges: normals (1, 0) and (0, 1) average (0.5, 0.5)
    // and give (1, 1). The floor holds the length to about 2.6.
    mitres.push_back(mean / std::max(glm::dot(mean, mean), kShortestMitre));
  }
  return mitres;
}

Outline Inset(Outline outline, float distance) {
  const std::vector<Vec2> mitres = Mitres(outline, true);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    outline[i] -= mitres[i] * distance;
  }
  return outline;
}

}  // namespace platform
