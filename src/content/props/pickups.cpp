// Cash and diamonds: they turn, glow, and can be seen by night.
#include "content/props/props.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "platform/render/lens_flare.h"
#include "world/keys.h"
#include "world/small/object_helpers.h"
#include "world/triggers/trigger_data.h"

namespace content {
namespace {

constexpr char kCashMesh[] = "Props/Meshes/Cash";
constexpr char kDiamondMesh[] = "Props/Meshes/Diamond";
// Much wider than the 1.3 m note, so a near miss still collects it.
constexpr Vec3 kReach{3, 2.6f, 3};
constexpr float kTurnRate = 110;  // Degrees a second.
constexpr Color kNote = Color::Hex(0x4fd862);
constexpr Color kGem = Color::Hex(0x45dcff);

MeshPtr CashMesh() {
  MeshBuilder builder;
  // Stays in force until the function returns, so the three boxes lean together.
  const auto tilt = builder.At({0, 1.1f, 0}, Euler(0, 0, 18));
  // Each later box is thinner in outline or stripe but deeper, 0.3, 0.32 and 0.35, so it shows
  // through both faces of the one before.
  builder.SetColor(kNote.Shaded(0.62f)).Box({}, {1.3f, 0.66f, 0.3f});
  builder.SetColor(kNote).Box({}, {1.16f, 0.52f, 0.32f});
  builder.SetColor(palette::kCream).Box({}, {0.28f, 0.7f, 0.35f});
  return builder.Build();
}

MeshPtr DiamondMesh() {
  constexpr int kFacets = 8;
  MeshBuilder builder;
  // Places a corner every 45 degrees about the vertical axis. Corner 8 comes round to corner 0, so
  // the last facet closes the ring without a special case.
  const auto rim = [](int corner, float radius, float height) {
    return Euler(0, 360.0f * static_cast<float>(corner) / kFacets, 0) * Vec3(0, height, radius);
  };
  // It is unlit, so the facets differ in their own colours.
  for (int facet = 0; facet < kFacets; ++facet) {
    // Even facets are brighter than odd ones, which needs an even facet count to alternate all the
    // way round. On the upper slope the blend towards white is 0.45 or 0.17.
    const float shade = facet % 2 == 0 ? 1 : 0.72f;
    const Vec3 left = rim(facet + 1, 0.8f, 1.55f);
    const Vec3 right = rim(facet, 0.8f, 1.55f);
    const Vec3 upperLeft = rim(facet + 1, 0.48f, 1.95f);
    const Vec3 upperRight = rim(facet, 0.48f, 1.95f);
    builder.SetColor(kGem.Shaded(shade * 0.9f)).Triangle({0, 0.5f, 0}, left, right);
    builder.SetColor(Lerp(kGem, kWhite, shade - 0.55f)).Quad(left, upperLeft, upperRight, right);
    builder.SetColor(Lerp(kGem, kWhite, 0.7f)).Triangle(upperLeft, {0, 1.95f, 0}, upperRight);
  }
  return builder.Build();
}

void BuildPickup(GameObject& root, const char* tag, const char* mesh, Color glow) {
  MakeTrigger(root, tag, kReach);
  // The turning goes on the mesh child, so the trigger and the glow on the root stay still.
  AddPropMesh(root, mesh, Shading::kUnlit).Add<world::RotateObject>().rot_speed_y = kTurnRate;
  LensFlare& flare = root.AddChild("Glow", {0, 1.3f, 0}).Add<LensFlare>();
  flare.color = glow;
  flare.size = 4;
  flare.brightness = 0.6f;
}

}  // namespace

// Diamonds get a mesh but no model, because each needs its own id. This must run before
// AddDiamond, which loads that mesh by path.
void RegisterPickups() {
  Resources::AddAsset(kCashMesh, CashMesh);
  Resources::AddAsset(kDiamondMesh, DiamondMesh);
  Resources::AddModel("Props/Cash",
                      [](GameObject& root) { BuildPickup(root, "cash", kCashMesh, kNote); });
}

void AddDiamond(GameObject& parent, Vec3 position, const std::string& id) {
  // Held until the function returns, so it spans the components added below and the ids that are
  // set only after each Add.
  const BuildScope scope;
  GameObject& diamond = parent.AddChild("Diamond");
  diamond.transform().SetPosition(position);
  BuildPickup(diamond, "diamond", kDiamondMesh, kGem);
  diamond.Add<world::DiamondProperties>().diamondID = id;
  world::ItemProperties& item = diamond.Add<world::ItemProperties>();
  item.itemType = world::saved::kDiamondCollected;
  item.itemID = id;
}

}  // namespace content
