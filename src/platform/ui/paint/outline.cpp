#include "platform/ui/paint/outline.h"

#include <numeric>

namespace platform {
namespace {

constexpr float kCurveErrorPixels = 0.15f;
constexpr float kShortestMitre = 0.15f;  ///< Squared; keeps a sharp corner from shooting out.

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 edge) {
  const float length = glm::length(edge);
  return length > 0 ? Vec2(edge.y, -edge.x) / length : Vec2(0);
}

bool IsEar(const Outline& outline, const std::vector<int>& ring, const std::array<int, 3>& ear) {
  const Vec2 a = outline[ear[0]];
  const Vec2 b = outline[ear[1]];
  const Vec2 c = outline[ear[2]];
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(ring, [&](int index) {
           const Vec2 p = outline[index];
           return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
         });
}

}  // namespace

Outline ArcOutline(const Rect& area, float startDegrees, float degrees, float pixelsPerUnit) {
  const Vec2 radii = area.Size() / 2.0f;
  const float pixels = std::max({radii.x, radii.y, 0.0f}) * pixelsPerUnit;
  const float stepsPerRadian = std::sqrt(pixels / (8 * kCurveErrorPixels));
  const int steps = 1 + static_cast<int>(std::abs(degrees) * kDegToRad * stepsPerRadian);
  Outline arc;
  for (int i = 0; i <= steps; ++i) {
    const float angle = (startDegrees + degrees * static_cast<float>(i) / steps) * kDegToRad;
    arc.push_back(area.Center() + radii * Vec2(std::sin(angle), std::cos(angle)));
  }
  return arc;
}

Outline EllipseOutline(const Rect& area, float pixelsPerUnit) {
  return Tidied(ArcOutline(area, 0, -360, pixelsPerUnit));
}

Outline BoxOutline(const Rect& area, float radius, float lean, float pixelsPerUnit) {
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
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) {
    outline.pop_back();
  }
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  if (area < 0) {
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
    if (!closed && i == 0) {
      before = after;
    } else if (!closed && i == count - 1) {
      after = before;
    }
    const Vec2 mean = (before + after) / 2.0f;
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

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
  std::vector<int> ring(outline.size());
  std::iota(ring.begin(), ring.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  std::size_t tip = 0;
  std::size_t misses = 0;
  while (ring.size() >= 3) {
    const std::size_t count = ring.size();
    tip %= count;
    const std::array ear{ring[(tip + count - 1) % count], ring[tip], ring[(tip + 1) % count]};
    // An outline that crosses itself runs out of ears; any corner then has to do.
    if (misses++ >= count || IsEar(outline, ring, ear)) {
      triangles.push_back(ear);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
      misses = 0;
    }
    ++tip;
  }
  return triangles;
}

}  // namespace platform
