// Gathers the static things of one part of the map into a few large meshes, one for each way of
// being drawn. Meshes are culled in runs of triangles, so add neighbours one after another.
#pragma once

#include <string>

#include "content/shapes/palette.h"
#include "content/world/land.h"
#include "platform/math/rng.h"
#include "platform/render/material.h"
#include "platform/ui/font.h"

namespace content::map {

using namespace layout;
using namespace palette;

// Shared materials, by their paths.
inline constexpr std::string_view kPlainMaterial = "Map/Materials/Plain";
inline constexpr std::string_view kBrightMaterial = "Map/Materials/Bright";
inline constexpr std::string_view kMarkingMaterial = "Map/Materials/Marking";
inline constexpr std::string_view kGlowMaterial = "Map/Materials/Glow";
inline constexpr std::string_view kBuildingMaterial = "Map/Materials/Building";

// Metres from the camera.
inline constexpr float kDetailDistance = 150;
inline constexpr float kAnyDistance = 1000;

/// The name of the objects whose material is swapped for a bright one at night.
inline constexpr char kLampsName[] = "Lamps";

/// Added to the blue of the night, it comes out as warm white.
inline constexpr Color kWarmLight = Color::Hex(0xffbe5c);

void RegisterMapMaterials();

class Scenery {
 public:
  /// Everything added while it lives is placed relative to the site.
  using Placement = Scoped<Scenery, Site>;

  Scenery(GameObject& parent, std::uint64_t seed);

  Rng rng;
  MeshBuilder ground;    ///< Casts no shadow.
  MeshBuilder markings;  ///< Paint on the ground.
  MeshBuilder bulk;      ///< Seen from afar.
  MeshBuilder detail;    ///< Seen only from nearby.
  MeshBuilder facades;   ///< Textured with the buildings' atlas.
  MeshBuilder lamps;     ///< Bright at night.
  MeshBuilder glow;      ///< Added light, shown only at night.
  MeshBuilder surface;   ///< Unseen: what can be driven on.

  Placement At(Vec3 position, float yaw = 0) {
    return {*this, &Scenery::MoveTo, site_, {ToWorld(position), site_.yaw + yaw}};
  }
  /// An empty child, placed like everything else.
  GameObject& Object(const std::string& name, Vec3 position = {}, float yaw = 0);
  /// An unseen solid box, standing on `base`.
  void Obstacle(Vec3 base, Vec3 size);
  /// An unseen box, standing on `base`, that lies wholly inside what is drawn there: what it hides
  /// is left out of the picture.
  void Opaque(Vec3 base, Vec3 size);
  /// A block in `bulk` that is solid too.
  void SolidBlock(Vec3 base, Vec3 size, Color color);
  /// Lettering for someone who looks along +z; with `Font::kIcons`, an icon by its name.
  void Lettering(Vec3 center, const std::string& text, float size, Color color,
                 Font font = Font::kBoldItalic);

  /// Turns what has been gathered into objects, none of them drawn beyond `reach` metres.
  void Finish(float reach = kAnyDistance);

 private:
  void MoveTo(const Site& site);
  Vec3 ToWorld(Vec3 local) const { return site_.position + Euler(0, site_.yaw, 0) * local; }

  GameObject& parent_;
  Site site_;
  std::vector<Mat4> opaque_;  ///< Each maps the cube from -1 to 1 onto one box.
};

/// A trigger of that tag, centred on its object.
GameObject& AddZone(GameObject& parent, const char* tag, Vec3 center, Vec3 size);
/// The point at that height over a point of the plan.
inline Vec3 Raised(Vec2 point, float y = 0) {
  return {point.x, y, point.y};
}
inline Vec2 OnPlan(Vec3 point) {
  return {point.x, point.z};
}

}  // namespace content::map
