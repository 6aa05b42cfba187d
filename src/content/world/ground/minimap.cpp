/*
 * Draws a flat, coloured plan of the map as one mesh on kMinimapLayer. Areas, roads and badge
 * discs go into a shared builder at rising heights, so that from above the higher ones cover the
 * lower; the mesh is built last, once they are all in. The icons are sprites of their own above
 * the discs.
 */
#include "content/world/ground/ground.h"
#include "content/world/map.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"

namespace content::map {
namespace {

// The heights of the picture's layers.
constexpr float kLandLevel = -9;
constexpr float kLotLevel = -7;
constexpr float kRoadLevel = -5;
constexpr float kBadgeLevel = -3;
constexpr float kBadgeRadius = 19;

void AddBadge(GameObject& picture, MeshBuilder& b, Vec3 place, const char* icon, Color color) {
  b.SetColor(color).Disc(Raised(OnPlan(place), kBadgeLevel), kBadgeRadius);
  SpriteRenderer& sprite =
      picture.AddChild(icon, Raised(OnPlan(place), -1), Euler(90, 0, 0)).Add<SpriteRenderer>();
  sprite.texture = TextPicture(icon, Font::kIcons);
  // The scale is 19 / 40 = 0.475 to a pixel: a picture 64 pixels wide would come out 30.4 wide and
  // fit the disc, which is 38 across.
  sprite.size = Vec2(sprite.texture->width, sprite.texture->height) * (kBadgeRadius / 40);
  sprite.faceCamera = true;
}

}  // namespace

void BuildMinimapPicture(GameObject& parent) {
  GameObject& picture = parent.AddChild("MinimapPicture");
  picture.layer = kMinimapLayer;
  MeshBuilder b;
  const auto fill = [&b](const Area& area, std::uint32_t rgb, float level) {
    b.SetColor(Color::Hex(rgb)).Floor(area.Center(level), area.size);
  };
  fill({{0, 0}, {2 * kGateX, 1800}}, 0x232b38, kLandLevel);
  fill({{-kGateX - 700, 0}, {1400, 1800}}, 0x1f3a2b, kLandLevel);
  fill({{kGateX + 700, 0}, {1400, 1800}}, 0x4d3c28, kLandLevel);
  fill({{0, kCityGround.Min().y - 200}, {2 * kGateX, 400}}, 0x174a70, kLotLevel);
  fill(kPark, 0x2a5a38, kLotLevel);
  fill(kGravityField, 0x5a3f94, kLotLevel);
  for (const Area& lot :
       {kCourseLots[0], kCourseLots[1], kCourseLots[2], kStuntPark, kDriftPlaza}) {
    fill(lot, 0x556070, kLotLevel);
  }
  for (const Area& drive : kDesertDrives) {
    fill(drive, 0x556070, kLotLevel);
  }
  for (const Road& road : Roads().roads) {
    const bool dirt = road.surface == Surface::kDirt;
    // A copy, since its heights are flattened here: tracks go to -6 and asphalt to -5, so asphalt
    // covers a track where they cross.
    Path path = road.points;
    for (Vec3& point : path) {
      point.y = dirt ? kRoadLevel - 1 : kRoadLevel;
    }
    b.SetColor(Color::Hex(dirt ? 0xc2a078 : 0xaab4c2)).Ribbon(path, road.width);
    // Round ends close the notch that two ribbons would leave where they meet at an angle.
    b.Disc(path.front(), road.width / 2, 8).Disc(path.back(), road.width / 2, 8);
  }
  for (const Site& station : kGasStations) {
    AddBadge(picture, b, station.position, "gas-station", kEmerald);
  }
  AddBadge(picture, b, kGarage.position, "home", kOrange);
  picture.Add<MeshRenderer>(b.Build(), Resources::Load<Material>(kBrightMaterial)).castShadows =
      false;
}

}  // namespace content::map
