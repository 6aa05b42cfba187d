/*
 * Supplies the parts from which courses are made: visible meshes, paint, map lines, colliders,
 * gantries and the markers for start and checkpoints. The Draw functions only add shapes to a mesh
 * builder the caller owns, while the Add functions attach finished objects to a parent. Mark comes
 * closest to the rules of the game, as it puts the checkpoints and the driving line on the
 * course's root.
 */
#include "content/courses/course_kit.h"

#include "content/shapes/palette.h"
#include "content/world/map.h"
#include "platform/physics/collider.h"
#include "platform/ui/world_text.h"
#include "world/challenge/course_parts.h"

namespace content {
namespace {

using namespace palette;

constexpr float kGlow = 0.25f;

// Metres.
constexpr float kPaintLift = 0.04f;
constexpr float kPaintDrawDistance = 260;
constexpr float kStartLift = 0.6f;  // The car's origin is above its wheels' tread.
constexpr float kBannerHeight = 7.4f;

}  // namespace

// The mesh gets a child of its own, so one parent can hold several looks. The returned renderer
// lets a caller adjust the material, shadows or layer.
MeshRenderer& AddLook(GameObject& parent, MeshPtr mesh, Shading shading) {
  return parent.AddChild("Look").Add<MeshRenderer>(std::move(mesh), MakeMaterial(shading));
}

void AddGlowingLook(GameObject& parent, MeshPtr mesh) {
  AddLook(parent, std::move(mesh), Shading::kSelfIlluminated).material->intensity = kGlow;
}

void AddPaint(GameObject& parent, MeshPtr mesh) {
  MeshRenderer& paint = AddLook(parent, std::move(mesh), Shading::kUnlit);
  paint.material->decalOrder = 2;
  paint.castShadows = false;
  paint.maxDistance = kPaintDrawDistance;
}

void AddMapLine(GameObject& parent, const Path& path, Color color) {
  constexpr float kWidth = 9;
  MeshBuilder b;
  b.SetColor(color).Ribbon(Resample(path, kWidth), kWidth);
  MeshRenderer& line = AddLook(parent, b.Build(), Shading::kUnlit);
  // Only the line's own child moves to the minimap's layer; the parent and its other looks keep
  // theirs.
  line.gameObject().layer = kMinimapLayer;
  line.castShadows = false;
}

void AddSolid(GameObject& parent, MeshPtr mesh) {
  parent.AddChild("Solid").Add<MeshCollider>(std::move(mesh));
}

void DrawChevron(MeshBuilder& b, float width) {
  // Scales the drawing below, whose arms reach 1 to each side, to the wanted width: a width of 4
  // gives a scale of 2. The scale holds as long as this variable lives.
  const auto size = b.At({}, {}, Vec3(width / 2));
  b.Mirrored([&b] { b.Quad({0, 0, 0.1f}, {0, 0, 0.85f}, {1, 0, -0.1f}, {1, 0, -0.85f}); });
}

void DrawArrows(MeshBuilder& b, const Path& path, int every, float width) {
  // Starting at `every` and stopping before the last point keeps both neighbours in range,
  // provided `every` is at least 1. With 10 points and a step of 3, arrows stand at 3 and 6; 9 has
  // no point after it. A short or empty path gets none.
  for (int i = every; i + 1 < std::ssize(path); i += every) {
    const auto place = b.At(path[i] + kUp * kPaintLift, LookRotation(path[i + 1] - path[i - 1]));
    DrawChevron(b, width);
  }
}

void DrawChequers(MeshBuilder& b, const Pose& pose, float width) {
  const auto place = b.At(pose.position + kUp * kPaintLift, pose.rotation);
  // The tiles stay 1 wide, so the width is rounded: 7.4 gives 7 columns, with centres from -3 to
  // 3.
  const int columns = RoundToInt(width);
  for (int column = 0; column < columns; ++column) {
    for (int row = -1; row <= 1; ++row) {
      // Row -1 can make the remainder -1, so the test compares with 0, which holds for negative
      // sums too.
      b.SetColor((column + row) % 2 == 0 ? kChalk : kInk);
      b.Floor(Vec3(column + 0.5f - columns / 2.0f, 0, row), Vec2(1));
    }
  }
}

void AddGantry(GameObject& parent, const Pose& pose, float width, const std::string& text,
               Color color) {
  GameObject& gantry = parent.AddChild("Gantry", pose.position, pose.rotation);
  MeshBuilder b;
  b.Mirrored([&] {
    // The post starts 1 below the pose, so no gap opens under it where the ground dips a little.
    b.SetColor(color).Taper({width / 2, -1, 0}, {1.1f, 1.4f}, {0.7f, 0.9f}, kBannerHeight + 2.4f);
    for (int column = 0; column < 3; ++column) {
      for (int row = 0; row < 3; ++row) {
        b.SetColor((column + row) % 2 == 0 ? kChalk : kInk);
        b.Box({width / 2 - 0.7f - column * 0.6f, kBannerHeight + (row - 1) * 0.6f, 0},
              {0.6f, 0.6f, 0.6f});
      }
    }
  });
  b.SetColor(kInk).Box({0, kBannerHeight, 0}, {width, 1.8f, 0.5f});
  for (const float edge : {-1.0f, 1.0f}) {
    b.SetColor(color).Box({0, kBannerHeight + edge, 0}, {width, 0.2f, 0.7f});
  }
  AddGlowingLook(gantry, b.Build());
  WorldText& banner = gantry.AddChild("Banner", {0, kBannerHeight, -0.35f}).Add<WorldText>();
  banner.size = 1.6f;
  // The chequers end 2.2 from each side. For a width of 12 they stop at 3.8 from the middle, and
  // text 7.4 wide reaches 3.7, just clear of them.
  banner.maxWidth = width - 4.6f;
  banner.SetText(text);
}

DrivingLine& Mark(GameObject& root, const Pose& start, const std::vector<Pose>& checkpoints,
                  Line line, bool loop) {
  auto& keeper = root.Add<world::CheckPointKeeper>();
  keeper.startPoint =
      root.AddChild("Start", start.position + kUp * kStartLift, start.rotation).transform();
  // The keeper's list follows the given order of the checkpoints.
  for (const Pose& checkpoint : checkpoints) {
    keeper.checkpoints.push_back(
        root.AddChild("Checkpoint", checkpoint.position, checkpoint.rotation));
  }
  DrivingLine& drivingLine = root.Add<DrivingLine>();
  drivingLine.points = std::move(line);
  drivingLine.loop = loop;
  return drivingLine;
}

}  // namespace content
