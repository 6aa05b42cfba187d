/*
 * Builds the round hall as three meshes, with separate objects for the door, the signs' lettering,
 * the light and the car's stand. BuildGarageRoom passes one Layers through the drawing functions,
 * which append to its builders in the hall's own space, and turns the builders into child objects
 * once the last of them has run. Geometry drawn after that would not show. The door has a mesh of
 * its own so that it can move apart from the rest, and the current Environment is overwritten
 * along the way.
 */
#include "content/garage/room.h"

#include "content/garage/room_bays.h"
#include "content/shapes/palette.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

using namespace garage_room;

constexpr float kTableRadius = 3.3f;
constexpr int kRoundSides = 72;
// An even count keeps the two colours alternating where the last stone meets the first. Each stone
// spans 10 degrees, which Band cuts into 72 * 10 / 360 = 2 steps.
constexpr int kKerbStones = 36;

/// A level band around the room's middle, whose colour runs from its inner to its outer edge.
void Band(MeshBuilder& b, float y, float inner, Color innerColor, float outer, Color outerColor,
          float fromYaw = 0, float degrees = 360) {
  const int steps = RoundToInt(kRoundSides * degrees / 360);
  const auto at = [=](int step, float radius) {
    const float yaw = fromYaw + degrees * static_cast<float>(step) / static_cast<float>(steps);
    return Euler(0, yaw, 0) * Vec3(0, y, radius);
  };
  for (int step = 0; step < steps; ++step) {
    // In this order the normal points up and the colour runs outwards. With `inner` 0 the first
    // and last corners coincide, and the quad shrinks to one triangle.
    Graded(b, {at(step, inner), at(step, outer), at(step + 1, outer), at(step + 1, inner)},
           innerColor, outerColor);
  }
}

/// The light on it is painted in: a bright pool at the turntable that falls away to the walls.
void DrawFloor(Layers& room) {
  constexpr Color kPool = Color::Hex(0x3d4660);
  constexpr Color kMiddle = Color::Hex(0x2c3448);
  constexpr float kKerbEdge = kTableRadius + 0.36f;
  constexpr float kLightEdge = kTableRadius + 0.06f;
  MeshBuilder& b = room.unlit;
  Band(b, 0, 0, Color::Hex(0x8f9ab2), kTableRadius, Color::Hex(0x414b66));
  Band(b, 0, kTableRadius, kWhite, kLightEdge, kWhite);
  constexpr float kStone = 360.0f / kKerbStones;
  for (int stone = 0; stone < kKerbStones; ++stone) {
    const Color color = stone % 2 == 0 ? kHotLight : Color::Hex(0xdfe3ea);
    Band(b, 0, kLightEdge, color, kKerbEdge, color.Shaded(0.8f), kStone * static_cast<float>(stone),
         kStone);
  }
  Band(b, 0, kKerbEdge, kPool, 7, kMiddle);
  // Both bands have kMiddle at 7, so no edge shows where they meet. This one ends at 12, past the
  // hall's corners at 11 / cos 15° = 11.4.
  Band(b, 0, 7, kMiddle, kApothem + 1, Color::Hex(0x1b2132));
  Band(room.glow, 0.004f, kKerbEdge, kHotLight.WithAlpha(0.2f), kKerbEdge + 0.9f,
       kHotLight.WithAlpha(0));
}

void DrawCeiling(Layers& room) {
  // Turned over, Band's upward faces look down, and a height of 0.05 hangs that far below the
  // ceiling. The turn lasts as long as `hang` lives.
  const auto hang = room.unlit.At({0, kHeight, 0}, Euler(180, 0, 0));
  Band(room.unlit, 0, 0, palette::kCharcoal, kApothem + 1, palette::kInk);
  for (const float radius : {3.0f, 6.0f}) {
    Band(room.unlit, 0.05f, radius, kWhite, radius + 0.3f, kWhite);
  }
}

/// What shows when the door is up: a road between towers under a bright sky.
void DrawStreet(Layers& room) {
  constexpr float kNear = kApothem + 1;
  constexpr float kFar = 90;
  constexpr Color kHaze = Color::Hex(0xe4f0fb);
  MeshBuilder& b = room.unlit;
  Graded(b, {Vec3(-40, 0, kFar), {-40, 30, kFar}, {40, 30, kFar}, {40, 0, kFar}}, kHaze,
         palette::kAzure);
  // The round floor ends near z = 11.6 at the doorway's sides, so the road starts there and not at
  // 12. Its far edge has the sky's lowest colour, which hides the horizon.
  Graded(b, {Vec3(-40, 0, kNear - 0.4f), {-40, 0, kFar}, {40, 0, kFar}, {40, 0, kNear - 0.4f}},
         Color::Hex(0x7d8391), kHaze);
  b.SetColor(kWhite);
  for (float z = kNear + 2; z < kFar; z += 7) {
    b.Floor({0, 0.02f, z}, {0.2f, 3});
  }
  Rng rng(7);
  for (float z = 34; z < kFar - 8; z += 10) {
    for (const float side : {-1.0f, 1.0f}) {
      // Paler with distance, like haze: 0.62 of the way to white at z = 34, 0.82 at z = 74.
      room.lit.SetColor(Lerp(rng.Pick(palette::kCarColors), kWhite, 0.45f + z / 200))
          .Block({side * 11, 0, z}, {8, rng.Range(7, 20), 8});
    }
  }
}

Transform& AddDoor(GameObject& hall) {
  constexpr int kSlats = 10;
  constexpr float kSlat = kDoorHeight / kSlats;
  MeshBuilder b;
  for (int slat = 0; slat < kSlats; ++slat) {
    b.SetColor(slat == 3 || slat == 4 ? palette::kOrange : palette::kSilver);
    b.BevelBox({0, (static_cast<float>(slat) + 0.5f) * kSlat, 0}, {kBayWidth, kSlat, 0.12f}, 0.04f);
  }
  // Set 0.2 behind the wall plane, so that a raised door passes behind the sheet above the
  // doorway.
  GameObject& door = hall.AddChild("Door", {0, 0, kApothem + 0.2f});
  door.Add<MeshRenderer>(b.Build(), MakeMaterial(Shading::kLit));
  return door.transform();
}

}  // namespace

GarageRoom BuildGarageRoom(Vec3 center) {
  GameObject& hall = GameObject::Create("Showroom");
  hall.transform().SetPosition(center);
  // Four thick and centred at -2, so its top is level with the turntable at y = 0.
  hall.Add<BoxCollider>(Vec3(2 * kApothem, 4, 2 * kApothem), Vec3(0, -2, 0));

  Layers room;
  DrawFloor(room);
  DrawCeiling(room);
  DrawStreet(room);
  AddBays(hall, room);
  const auto addLayer = [&hall](const char* name, MeshBuilder& b, Shading shading) -> GameObject& {
    GameObject& layer = hall.AddChild(name);
    layer.Add<MeshRenderer>(b.Build(), MakeMaterial(shading)).castShadows = false;
    return layer;
  };
  addLayer("Fittings", room.lit, Shading::kLit);
  addLayer("Surfaces", room.unlit, Shading::kUnlit);
  GameObject& glows = addLayer("Glows", room.glow, Shading::kAdditive);

  Environment& environment = Environment::Current();
  environment.ambientSky = Color::Hex(0xaab4cc);
  environment.ambientGround = Color::Hex(0x747a8a);
  environment.reflection = CubeMap::Studio();
  Light& light = hall.AddChild("Light", {}, Euler(52, -160, 0)).Add<Light>();
  light.color = Color::Hex(0xfff6ea);
  // The order follows GarageRoom's fields. The stand is not turned and so faces +z, where the door
  // is.
  return {hall.AddChild("CarPosition"), AddDoor(hall), light, glows, environment.reflection};
}

}  // namespace content
