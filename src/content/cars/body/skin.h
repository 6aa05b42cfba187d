// A curved surface that can be cut along outlines, as with a stencil. Arches, windows, grilles and
// lamps are all cut from a car's skin or traced on it, so they follow its curves exactly.
#pragma once

#include <array>

#include "content/shapes/mesh_builder.h"

namespace content {

struct Corner {
  Vec3 position;
  Vec3 normal;
};

/// A small convex polygon, clockwise from outside.
using Facet = std::vector<Corner>;
using Skin = std::vector<Facet>;

/// The direction from which an outline is thrown on a skin.
struct SkinView {
  Vec3 across;  ///< The outline's x.
  Vec3 up;      ///< Its y.
  Vec3 out;     ///< Towards the viewer. Facets that look away are left alone,
  float from;   ///< and so are those that lie less far out than this.
};

/// The part of a skin inside an outline.
struct Patch {
  Skin facets;
  std::vector<std::array<Vec3, 2>> border;  ///< The edges that lie on the outline.
};

/// A copy of what lies inside `outline`, which must be convex.
Patch Trace(const Skin& skin, const SkinView& view, const Outline& outline);
/// The same, but taken out of the skin.
Patch Cut(Skin& skin, const SkinView& view, const Outline& outline);

/// Adds the facets to a mesh, `lift` metres above where they are.
void AddSkin(MeshBuilder& builder, const Skin& skin, float lift = 0);
/// Adds the patch moved by `shift`, with walls from its border to where it was.
void AddShifted(MeshBuilder& builder, const Patch& patch, Vec3 shift);
/// The same surface seen from within.
Skin InsideOf(Skin skin);

}  // namespace content
