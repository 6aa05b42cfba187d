/*
 * Gathers static shapes into one mesh builder per way of being drawn, then turns each drawn
 * builder that holds something into a single rendered child. MoveTo gives every builder the
 * current site's transform, so callers pass coordinates relative to that site. Obstacles and
 * lettering become objects at once, while opaque boxes and the drivable surface wait for Finish.
 * Finish therefore comes after the last addition, and RegisterMapMaterials before it, because it
 * loads the materials by path.
 */
#include "content/world/kit/scenery.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/occluder.h"
#include "platform/ui/world_text.h"

namespace content::map {
namespace {

// Metres from the camera.
constexpr float kMarkingDistance = 150;
constexpr float kLampDistance = 260;

// The settings are captured by value, since the factory can run after this call has returned.
void AddMaterial(std::string_view path, Shading shading, int decalOrder = 0) {
  Resources::AddAsset(path, [shading, decalOrder] {
    MaterialPtr material = MakeMaterial(shading);
    material->decalOrder = decalOrder;
    material->doubleSided = shading == Shading::kAdditive;
    return material;
  });
}

}  // namespace

void RegisterMapMaterials() {
  AddMaterial(kPlainMaterial, Shading::kLit);
  AddMaterial(kBuildingMaterial, Shading::kLit);
  AddMaterial(kBrightMaterial, Shading::kUnlit);
  AddMaterial(kMarkingMaterial, Shading::kLit, 1);
  AddMaterial(kGlowMaterial, Shading::kAdditive, 2);
}

Scenery::Scenery(GameObject& parent, std::uint64_t seed) : rng(seed), parent_(parent) {
  bulk.Faceted();
  detail.Faceted();
}

void Scenery::MoveTo(const Site& site) {
  site_ = site;
  const Mat4 matrix =
      glm::translate(Mat4(1), site.position) * glm::mat4_cast(site.GetPose().rotation);
  // Every builder has to be in this list: one left out would go on placing its shapes at the
  // previous site.
  for (MeshBuilder* builder :
       {&ground, &markings, &bulk, &detail, &facades, &lamps, &glow, &surface}) {
    builder->SetTransform(matrix);
  }
}

GameObject& Scenery::Object(const std::string& name, Vec3 position, float yaw) {
  return parent_.AddChild(name, ToWorld(position), Euler(0, site_.yaw + yaw, 0));
}

void Scenery::Obstacle(Vec3 base, Vec3 size) {
  // Each on an object of its own: showing a collider searches all of its object's components.
  Object("Obstacle", base + kUp * size.y / 2.0f).Add<BoxCollider>(size);
}

// The matrix scales by half the size because the cube it starts from runs from -1 to 1 and is 2
// wide. A box of 4 by 6 by 2 standing at height 0 is scaled by 2, 3 and 1 about a centre at height
// 3, so it reaches from 0 to 6.
void Scenery::Opaque(Vec3 base, Vec3 size) {
  const Vec3 center = ToWorld(base + kUp * size.y / 2.0f);
  opaque_.push_back(glm::translate(Mat4(1), center) * glm::mat4_cast(Euler(0, site_.yaw, 0)) *
                    glm::scale(Mat4(1), size / 2.0f));
}

void Scenery::SolidBlock(Vec3 base, Vec3 size, Color color) {
  bulk.SetColor(color).Block(base, size);
  Obstacle(base, size);
}

void Scenery::Lettering(Vec3 center, const std::string& text, float size, Color color, Font font) {
  WorldText& lettering = Object("Lettering", center).Add<WorldText>();
  lettering.font = font;
  lettering.size = size;
  lettering.color = color;
  lettering.SetText(text);
}

void Scenery::Finish(float reach) {
  struct Layer {
    const char* name;
    MeshBuilder& builder;
    std::string_view material;
    bool castShadows;
    float maxDistance;
  };
  // `surface` is not listed because it is never drawn; it becomes a collider below.
  const Layer layers[] = {
      {"Ground", ground, kPlainMaterial, false, kAnyDistance},
      {"Markings", markings, kMarkingMaterial, false, kMarkingDistance},
      {"Bulk", bulk, kPlainMaterial, true, kAnyDistance},
      {"Detail", detail, kPlainMaterial, true, kDetailDistance},
      {"Facades", facades, kBuildingMaterial, true, kAnyDistance},
      {kLampsName, lamps, kPlainMaterial, false, kLampDistance},
      {"Glow", glow, kGlowMaterial, false, kDetailDistance},
  };
  for (const Layer& layer : layers) {
    if (layer.builder.Empty()) {
      continue;
    }
    const MaterialPtr material = Resources::Load<Material>(layer.material);
    const MeshPtr mesh = layer.builder.Build();
    mesh->keepArrays = false;  // Only drawn: collisions have meshes of their own.
    // The facades' material is given its atlas later, by the time of day.
    if (&layer.builder != &facades && !material->texture && !material->emissionMap) {
      // Nothing would read them, and they are a fifth of a city's vertices. Assigned `{}`, they
      // would only be cleared.
      mesh->uvs = std::vector<Vec2>();
    }
    // The layer's name becomes the object's, and for lamps that is how WireLamps finds the
    // renderers to brighten at night.
    GameObject& object = parent_.AddChild(layer.name);
    MeshRenderer& renderer = object.Add<MeshRenderer>(mesh, material);
    renderer.castShadows = layer.castShadows;
    // `reach` can only shorten a layer's range: with 200, lamps go from 260 to 200 and detail
    // stays at 150.
    renderer.maxDistance = std::min(layer.maxDistance, reach);
    if (&layer.builder == &glow) {
      object.tag = "no";
    }
  }
  if (!opaque_.empty()) {
    parent_.AddChild("Occluders").Add<Occluder>().boxes = std::move(opaque_);
  }
  if (!surface.Empty()) {
    parent_.AddChild("Surface").Add<MeshCollider>(surface.Build());
  }
}

// No Scenery site is applied to `center`. The box is centred on it, so half of its height lies
// below.
GameObject& AddZone(GameObject& parent, const char* tag, Vec3 center, Vec3 size) {
  GameObject& zone = parent.AddChild(tag, center);
  zone.tag = tag;
  zone.Add<BoxCollider>(size).isTrigger = true;
  return zone;
}

}  // namespace content::map
