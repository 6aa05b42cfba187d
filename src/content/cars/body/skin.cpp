/*
 * Cuts a skin along a convex outline thrown on it from one direction. EdgesOf turns the outline
 * into planes, MayOverlap sorts out facets that cannot be touched, and Clip splits the others
 * plane by plane into an inner part for the patch and offcuts. Trace drops the offcuts and leaves
 * the skin alone, while Cut builds the new skin from them and the untouched facets. The remaining
 * functions put skins and patches into a mesh or turn them inside out.
 */
#include "content/cars/body/skin.h"

#include "content/shapes/outlines.h"

namespace content {
namespace {

constexpr float kOnLine = 2e-5f;  ///< Metres.
constexpr float kLeastFacing = 0.02f;

/// One side of an outline, as a plane whose normal points out of the outline.
struct Edge {
  Vec3 normal;
  float offset;

  float Beyond(const Corner& corner) const { return glm::dot(normal, corner.position) - offset; }
};

std::vector<Edge> EdgesOf(const Outline& outline, const SkinView& view) {
  // The sign lets an outline run either way round and still get outward normals.
  const float winding = SignedArea(outline) < 0 ? -1 : 1;
  std::vector<Edge> edges;
  Vec2 from = outline.back();
  for (const Vec2& to : outline) {
    // Repeated points are skipped, as a side without length has no direction to normalise.
    if (glm::distance(from, to) > kOnLine) {
      const Vec2 outward = glm::normalize(Vec2(to.y - from.y, from.x - to.x)) * winding;
      // The dot products with `across` and `up` are a point's coordinates in the outline, so the
      // offset found in two dimensions also holds for the plane.
      edges.push_back({view.across * outward.x + view.up * outward.y, glm::dot(outward, to)});
    }
    from = to;
  }
  return edges;
}

bool MayOverlap(const Facet& facet, const SkinView& view, const std::vector<Edge>& edges) {
  Corner mean;
  for (const Corner& corner : facet) {
    mean.position += corner.position / static_cast<float>(facet.size());
    mean.normal += corner.normal / static_cast<float>(facet.size());
  }
  const auto excludes = [&](const Edge& edge) {
    // One edge with the whole facet beyond it is enough to rule it out. A facet near a corner of
    // the outline may still pass; Clip then finds nothing inside.
    return std::ranges::all_of(facet, [&](const Corner& c) { return edge.Beyond(c) > -kOnLine; });
  };
  return glm::dot(mean.position, view.out) >= view.from &&
         glm::dot(mean.normal, view.out) > kLeastFacing && std::ranges::none_of(edges, excludes);
}

/// Leaves the part within the edge in `facet`, and returns the part beyond it.
Facet Split(Facet& facet, const Edge& edge) {
  if (std::ranges::all_of(facet, [&](const Corner& c) { return edge.Beyond(c) <= kOnLine; })) {
    return {};
  }
  Facet within;
  Facet beyond;
  for (std::size_t i = 0; i < facet.size(); ++i) {
    const Corner& a = facet[i];
    const Corner& b = facet[(i + 1) % facet.size()];
    const float da = edge.Beyond(a);
    const float db = edge.Beyond(b);
    // Corners within the tolerance go to both parts, which avoids slivers along the cut.
    if (da <= kOnLine) {
      within.push_back(a);
    }
    if (da >= -kOnLine) {
      beyond.push_back(a);
    }
    if (std::min(da, db) < -kOnLine && std::max(da, db) > kOnLine) {
      // The share of the way from `a` to the line: distances of 0.01 and -0.03 give 0.25. Both
      // parts get the very same new corner, so no crack opens between them.
      const float t = da / (da - db);
      within.push_back({Mix(a.position, b.position, t), Mix(a.normal, b.normal, t)});
      beyond.push_back(within.back());
    }
  }
  facet = std::move(within);
  return beyond;
}

/// Adds the facet's part inside the edges to the patch. Without one it returns false; otherwise
/// `offcuts` gains the other parts.
bool Clip(Facet facet, const std::vector<Edge>& edges, Patch& patch, Skin& offcuts) {
  const std::size_t before = offcuts.size();
  for (const Edge& edge : edges) {
    if (Facet beyond = Split(facet, edge); beyond.size() >= 3) {
      offcuts.push_back(std::move(beyond));
    }
    if (facet.size() < 3) {
      // The facet turned out to lie outside, so the pieces cut so far are taken back. The caller
      // still has the whole facet, since this one is a copy.
      offcuts.resize(before);
      return false;
    }
  }
  for (std::size_t i = 0; i < facet.size(); ++i) {
    const Corner& a = facet[i];
    const Corner& b = facet[(i + 1) % facet.size()];
    // A side belongs to the border if both its ends lie on the same edge. The tolerance is doubled
    // because cut corners carry rounding errors.
    if (std::ranges::any_of(edges, [&](const Edge& edge) {
          return std::min(edge.Beyond(a), edge.Beyond(b)) > -2 * kOnLine;
        })) {
      patch.border.push_back({a.position, b.position});
    }
  }
  patch.facets.push_back(std::move(facet));
  return true;
}

}  // namespace

Patch Trace(const Skin& skin, const SkinView& view, const Outline& outline) {
  const std::vector<Edge> edges = EdgesOf(outline, view);
  Patch patch;
  Skin offcuts;
  for (const Facet& facet : skin) {
    if (MayOverlap(facet, view, edges)) {
      Clip(facet, edges, patch, offcuts);
    }
  }
  return patch;
}

Patch Cut(Skin& skin, const SkinView& view, const Outline& outline) {
  const std::vector<Edge> edges = EdgesOf(outline, view);
  Patch patch;
  Skin rest;
  for (Facet& facet : skin) {
    // The order matters: Clip may run only on facets that passed the first test, and a facet that
    // it refuses goes back whole.
    if (!MayOverlap(facet, view, edges) || !Clip(facet, edges, patch, rest)) {
      rest.push_back(std::move(facet));
    }
  }
  skin = std::move(rest);
  return patch;
}

void AddSkin(MeshBuilder& builder, const Skin& skin, float lift) {
  for (const Facet& facet : skin) {
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < facet.size(); ++i) {
      Vec3 position = facet[i].position + facet[i].normal * lift;
      // The two halves of a car must still meet in the middle.
      position.x = facet[i].position.x == 0 ? 0 : position.x;
      const std::uint32_t index = builder.AddVertex(position, facet[i].normal);
      if (i == 0) {
        first = index;
      } else if (i >= 2) {
        // A fan around the first corner, which works because facets are convex. `index - 1` relies
        // on vertices being numbered in the order they are added.
        builder.AddTriangle(first, index - 1, index);
      }
    }
  }
}

void AddShifted(MeshBuilder& builder, const Patch& patch, Vec3 shift) {
  for (const auto& [from, to] : patch.border) {
    // The wall joins the old place of a border side to its new one; without a border there are no
    // walls.
    builder.Quad(from, to, to + shift, from + shift);
  }
  const auto place = builder.At(shift);
  AddSkin(builder, patch.facets);
}

Skin InsideOf(Skin skin) {
  for (Facet& facet : skin) {
    // The order has to turn along with the normals, or the facets would still face outwards.
    std::ranges::reverse(facet);
    for (Corner& corner : facet) {
      corner.normal = -corner.normal;
    }
  }
  return skin;
}

}  // namespace content
