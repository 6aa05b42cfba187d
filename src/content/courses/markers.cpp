/*
 * Paints a badge for each challenge type and builds what marks challenges in the world: icons,
 * checkpoints, starter pads and speed cameras. Titles, icons and colours come from kKinds, found
 * by event type, and badges are loaded by resource path, so RegisterMarkers has to run before
 * anything with a badge is built. BuildStarter and BuildSpeedCamera share AddTrigger, which copies
 * the terms on to a tagged trigger and gives it a minimap mark. Signs are read from their -z side,
 * so plates and lettering are layered towards it.
 */
#include "content/courses/markers.h"

#include <fmt/format.h>

#include "content/courses/course_kit.h"
#include "content/shapes/outlines.h"
#include "content/shapes/painter.h"
#include "content/shapes/palette.h"
#include "content/world/map.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweener.h"
#include "platform/ui/world_text.h"
#include "world/challenge/markers.h"
#include "world/small/object_helpers.h"

namespace content {
namespace {

using namespace palette;

struct Kind {
  const char* type;
  const char* title;
  const char* icon;
  Color color;
};

constexpr Kind kKinds[] = {
    {world::kTimeTrial, "TIME TRIAL", "timer", Color::Hex(0x12c8f0)},
    {world::kParkour, "PARKOUR", "flag-checkered", Color::Hex(0x9d4dff)},
    {world::kDriftExtreme, "DRIFT-X", "fire", Color::Hex(0x35d45a)},
    {world::kParking, "PARKING", "parking", kAmber},
    {world::kSpeedCamera, "SPEED CAMERA", "camera", kScarlet},
};

// Metres.
constexpr float kPadRadius = 3.4f;
constexpr float kSignHeight = 4.2f;
constexpr float kMapMarkSize = 26;
constexpr float kMapMarkHeight = 12;
constexpr float kGantryHeight = 6.4f;
constexpr float kSignDrawDistance = 320;

// Compares the text, not the pointers. The type must be one that kKinds lists, since the result of
// the search is dereferenced directly.
const Kind& KindOf(std::string_view type) {
  return *std::ranges::find_if(kKinds, [type](const Kind& kind) { return kind.type == type; });
}

std::string BadgePath(const Kind& kind) {
  return fmt::format("Events/Badges/{}", kind.type);
}

/// The kind's icon in white, on a disc of its colour.
TexturePtr PaintBadge(const Kind& kind) {
  constexpr int kPixels = 128;
  const Vec2 middle(kPixels / 2.0f);
  const TexturePtr icon = TextPicture(kind.icon, Font::kIcons, 84);
  const Vec2 size(icon->width, icon->height);
  // Rounded down to whole pixels, so that the icon is copied pixel for pixel: one that is 83 wide
  // starts at 22, not 22.5.
  const Vec2 corner = glm::floor(middle - size / 2.0f);
  Painter painter(kPixels, kPixels, kChalk.WithAlpha(0));
  painter.Circle(middle, 62, kChalk).Circle(middle, 55, kind.color);
  painter.Rect(corner, corner + size, [&](Vec2 position) {
    const glm::ivec2 pixel = glm::clamp(position - corner, Vec2(0), size - 1.0f);
    return icon->At(pixel.x, pixel.y).ToColor();
  });
  return painter.Finish(false);
}

SpriteRenderer& AddBadge(GameObject& object, const Kind& kind, float size) {
  SpriteRenderer& badge = object.Add<SpriteRenderer>();
  badge.texture = Resources::Load<Texture>(BadgePath(kind));
  badge.size = Vec2(size);
  return badge;
}

void AddMapMark(GameObject& parent, const Kind& kind) {
  GameObject& mark = parent.AddChild("MapMark", kUp * kMapMarkHeight);
  mark.layer = kMinimapLayer;
  AddBadge(mark, kind, kMapMarkSize).faceCamera = true;
}

// The letters hang 0.15 m in front of the sign's origin, clear of the plate, whose face is at
// -0.08.
WorldText& AddLettering(GameObject& sign, float y, float size, Color color) {
  WorldText& label = sign.AddChild("Label", {0, y, -0.15f}).Add<WorldText>();
  label.size = size;
  label.color = color;
  return label;
}

/// A dark plate with a coloured edge, from `bottom` up to `top`.
void AddPlate(GameObject& sign, const Kind& kind, float width, float bottom, float top) {
  // The margin is added to the corner radius as well, so the coloured edge is equally wide all
  // round.
  const auto plate = [&](float margin) {
    return RoundCorners(
        RectOutline({-width / 2 - margin, bottom - margin}, {width / 2 + margin, top + margin}),
        0.3f + margin);
  };
  MeshBuilder b;
  // The larger outline lies behind the dark plate, so from the front just its 0.1 m margin shows.
  b.SetColor(kind.color).Extrude(plate(0.1f), 0, 0.05f);
  b.SetColor(kInk).Extrude(plate(0), -0.08f, 0);
  MeshRenderer& look = AddLook(sign, b.Build(), Shading::kUnlit);
  look.castShadows = false;
  look.maxDistance = kSignDrawDistance;
}

void BuildIcon(GameObject& root, const Kind& kind) {
  root.Add<world::EventIconRotator>();
  AddBadge(root.AddChild("Badge", {0, 2.5f, 0}), kind, 3.4f);
  AddPlate(root, kind, 4.6f, -0.55f, 0.55f);
  AddLettering(root, 0, 0.85f, kChalk).SetText(kind.title);
}

/// A column of light from `bottom` up to `top`, where it has faded out.
void AddBeam(GameObject& parent, Color color, float radius, float bottom, float top) {
  constexpr int kSides = 16;
  MeshBuilder b;
  // One column more than there are sides: the last repeats the first bearing and closes the tube.
  for (int side = 0; side <= kSides; ++side) {
    const Vec3 out = Euler(0, 360.0f * side / kSides, 0) * kForward;
    b.SetColor(color).AddVertex(out * radius + kUp * bottom, out);
    const std::uint32_t last =
        b.SetColor(color.WithAlpha(0)).AddVertex(out * radius + kUp * top, out);
    if (side > 0) {
      // `last` is this column's top and `last - 1` its bottom; `last - 2` and `last - 3` are the
      // top and bottom of the column before.
      b.AddTriangle(last - 3, last - 1, last);
      b.AddTriangle(last - 3, last, last - 2);
    }
  }
  Material& material = *AddLook(parent, b.Build(), Shading::kUnlit).material;
  material.transparent = true;
  material.doubleSided = true;
}

GameObject& AddTrigger(GameObject& root, const world::EventValues& terms, const char* tag) {
  GameObject& trigger = root.AddChild("Trigger");
  trigger.tag = tag;
  // Assigns just the EventValues part of the component. It is a copy, so the caller's terms need
  // not outlive this call.
  static_cast<world::EventValues&>(trigger.Add<world::EventProperties>()) = terms;
  AddMapMark(trigger, KindOf(terms.eventType));
  return trigger;
}

/// An arch with a tinted pane in it, and a beam that shows it over roofs and hills.
void BuildCheckpoint(GameObject& root, const Kind& kind, float radius) {
  root.tag = "checkpoint";
  root.Add<SphereCollider>(radius + 1).isTrigger = true;
  AddMapMark(root, kind);
  GameObject& marker = root.AddChild("Marker");
  GameObject& panel = marker.AddChild("Panel");
  // The tween sits on the panel alone, so the beam, which hangs on `marker`, keeps its size while
  // the arch grows.
  SizeTweener& pop = panel.Add<SizeTweener>();
  pop.from = Vec3(0.3f);
  pop.duration = 0.35f;

  MeshBuilder b;
  constexpr int kBlocks = 15;
  for (int block = 0; block < kBlocks; ++block) {
    // Fifteen blocks share 200 degrees. The 20 beyond a half circle take the feet below the root's
    // level, by 9 * sin(10 degrees) = 1.6 m at radius 9, which hides them in uneven ground.
    const auto at = [radius](int i) {
      return Vec3(Bearing(-10 + 200.0f * i / kBlocks) * radius, 0);
    };
    b.SetColor(block % 2 == 0 ? kind.color : kChalk).Rod(at(block), at(block + 1), radius / 20, 6);
  }
  AddLook(panel, b.Build(), Shading::kUnlit).castShadows = false;
  SpriteRenderer& pane = panel.AddChild("Pane", kUp * radius / 2.0f).Add<SpriteRenderer>();
  // The circle's centre is on the picture's edge, so half a disc is painted; 128 by 64 has the
  // same proportions as the sprite, 2 * radius by radius.
  pane.texture = Painter(128, 64, kWhite.WithAlpha(0)).Circle({64, 0}, 63, kWhite).Finish(false);
  pane.size = {2 * radius, radius};
  AddBeam(marker, kind.color.WithAlpha(0.5f), 0.7f, radius, 110);

  auto& rotator = marker.Add<world::CheckpointRotator>();
  rotator.mainSprite = pane;
  rotator.panelObject = panel;
}

MeshPtr CameraGantry(float width) {
  MeshBuilder b;
  b.Mirrored([&] {
    // The post starts 1 m below the root's level, which covers a dip in the ground, and ends 0.3 m
    // above kGantryHeight, inside the striped beam.
    b.SetColor(kSteel).Cylinder({width / 2 + 0.4f, -1, 0}, 0.2f, kGantryHeight + 1.3f, 6);
    b.SetColor(kSunflower).BevelBox({width / 4, kGantryHeight - 0.5f, 0}, {1.2f, 1, 1.5f}, 0.12f);
    b.SetColor(kInk).Rod({width / 4, kGantryHeight - 0.5f, -0.9f},
                         {width / 4, kGantryHeight - 0.5f, 0.9f}, 0.3f);
  });
  constexpr int kStripes = 11;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    // The stripes together reach from post to post: a width of 10.2 m gives 11 stripes of 1 m.
    const float length = (width + 0.8f) / kStripes;
    b.SetColor(stripe % 2 == 0 ? kScarlet : kChalk);
    b.Box({(stripe - (kStripes - 1) / 2.0f) * length, kGantryHeight + 0.2f, 0},
          {length, 0.45f, 0.45f});
  }
  return b.Build();
}

}  // namespace

Color ChallengeColor(std::string_view eventType) {
  return KindOf(eventType).color;
}

std::string ChallengeBadgePath(std::string_view eventType) {
  return BadgePath(KindOf(eventType));
}

void RegisterMarkers() {
  for (const Kind& kind : kKinds) {
    Resources::AddAsset(BadgePath(kind), [&kind] { return PaintBadge(kind); });
    Resources::AddModel(fmt::format("Events/Icons/{}", kind.type),
                        [&kind](GameObject& root) { BuildIcon(root, kind); });
  }
  const auto addCheckpoint = [](const char* path, const char* type, float radius) {
    Resources::AddModel(path,
                        [=](GameObject& root) { BuildCheckpoint(root, KindOf(type), radius); });
  };
  addCheckpoint("Events/CheckpointCollider", world::kTimeTrial, 9);
  addCheckpoint("Events/CheckpointColliderParkour", world::kParkour, 5.5f);
  addCheckpoint("Events/DriftCheckpoint", world::kDriftExtreme, 10);
}

void BuildStarter(GameObject& root, const world::EventValues& terms) {
  const Color color = ChallengeColor(terms.eventType);
  GameObject& trigger = AddTrigger(root, terms, "event");
  // A sphere of 2.8 m centred 1 m up reaches about 2.6 m out at ground level, so it stays inside
  // the painted ring of 3.4 m.
  trigger.Add<SphereCollider>(kPadRadius - 0.6f, kUp).isTrigger = true;
  GameObject& icon = trigger.AddChild("Icon", kUp * kSignHeight);
  icon.Add<world::EventIconSpawner>().iconNameToSpawn = terms.eventType;
  // Beyond the plate's own reach its badge and letters would only be specks.
  world::DistanceDisableObject& culling = root.Add<world::DistanceDisableObject>();
  culling.distance = kSignDrawDistance;
  culling.objectToDisable = icon;
  MeshBuilder b;
  b.SetColor(color).Torus(kUp * 0.12f, kPadRadius, 0.16f, 16, 4);
  MeshRenderer& ring = AddLook(root, b.Build(), Shading::kUnlit);
  ring.castShadows = false;
  ring.maxDistance = kSignDrawDistance;
  AddBeam(root, color.WithAlpha(0.55f), kPadRadius, 0, 3);
  // Starts 4.4 m over the sign's origin, just above the badge that BuildIcon places, whose top is
  // at 2.5 + 1.7 = 4.2.
  AddBeam(root, color.WithAlpha(0.5f), 0.6f, kSignHeight + 4.4f, 70);
}

void BuildSpeedCamera(GameObject& root, const world::EventValues& terms, float kmh, float width) {
  const Kind& kind = KindOf(terms.eventType);
  // All of it hangs on the trigger, which is what a capture removes.
  GameObject& trigger = AddTrigger(root, terms, "speedCamera");
  // Fills the opening under the beam over the whole given width, 2 m deep in the direction of
  // travel.
  trigger.Add<BoxCollider>(Vec3(width, kGantryHeight, 2), kUp * kGantryHeight / 2.0f).isTrigger =
      true;
  trigger.Add<world::SpeedCameraKeeper>().requiredSpeed = kmh;
  AddLook(trigger, CameraGantry(width)).maxDistance = kSignDrawDistance;

  // High enough for the plate's lower edge, at 6.4 + 2.6 - 1.9 - 0.1 = 7 m, to clear the striped
  // beam, which ends at 6.825 m.
  GameObject& sign = trigger.AddChild("Icon", kUp * (kGantryHeight + 2.6f));
  sign.Add<world::EventIconRotator>();
  AddBadge(sign.AddChild("Badge", {0, 3.7f, 0}), kind, 3);
  AddPlate(sign, kind, 7.6f, -1.9f, 2);
  auto& keeper = sign.Add<world::EventIconKeeper>();
  // The three labels get no text here but are handed to the keeper, whereas BuildIcon writes its
  // fixed title itself.
  keeper.eventNameLabel = AddLettering(sign, 1.4f, 0.8f, kChalk);
  keeper.eventPurposeLabel = AddLettering(sign, 0.05f, 1.9f, kSunflower);
  keeper.eventCashLabel = AddLettering(sign, -1.3f, 0.9f, kLime);
}

}  // namespace content
