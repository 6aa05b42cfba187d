/*
 * Lays out the circuit from one closed centre line, which CenterLine smooths from the corners and
 * scales to the lap's length. BuildCircuit turns its points into waypoints, in driving order, and
 * hands the same line to the surface, the barriers and the scenery, so that all of them agree. The
 * line does not repeat its first point: code that walks it wraps the index, and code that draws a
 * strip along it goes through Closed. The start line, the grid and the gantry are instead placed
 * around the origin, where the line begins.
 */
#include "content/kits/lap_race.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/outlines.h"
#include "content/shapes/palette.h"
#include "kits/race/circuit.h"
#include "kits/race/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

using namespace palette;

// Metres from the middle of the track.
constexpr float kTrackEdge = 7.5f;
constexpr float kBarrier = 15;
constexpr float kTreeLine = 24;

constexpr float kGroundSize = 3000;
constexpr float kSharpBend = 1.6f;  // Degrees from one piece to the next that earn a kerb.

/// The loop's corners before it is scaled to the lap's length. The first lies on a straight.
const Path kCorners = {{0, 0, 0},      {0, 0, 100},   {0, 0, 200},    {35, 0, 285},
                       {125, 0, 305},  {195, 0, 245}, {205, 0, 150},  {265, 0, 90},
                       {350, 0, 60},   {385, 0, -30}, {335, 0, -115}, {235, 0, -135},
                       {160, 0, -195}, {70, 0, -230}, {8, 0, -180},   {0, 0, -100}};

/// Without its first point again at the end.
Path CenterLine() {
  constexpr int kPiecesPerCorner = 18;
  Path line = SplinePath(kCorners, kPiecesPerCorner, true);
  // A repeated point would make a piece of no length, and a waypoint on top of the first.
  if (glm::distance(line.front(), line.back()) < 0.01f) {
    line.pop_back();
  }
  // The sum includes the piece from the last point back to the first.
  float length = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    length += glm::distance(line[i], line[(i + 1) % line.size()]);
  }
  for (Vec3& point : line) {
    // Scales about the origin, so the first point stays on the start line. A loop measured at
    // twice kLapMetres is multiplied by 0.5. Distances across the track, such as kTrackEdge, are
    // applied afterwards and stay in true metres.
    point *= kits::TrackManager::kLapMetres / length;
  }
  return line;
}

// Takes a copy, so the caller's line stays open.
Path Closed(Path line) {
  line.push_back(line.front());
  return line;
}

// The direction of travel is taken from the point before to the point after, which evens out the
// corner between them. Up crossed with +z gives +x, the right-hand side. Adding the size before
// subtracting 1 keeps the unsigned index from wrapping below zero at i = 0.
Vec3 RightAt(const Path& line, std::size_t i) {
  return glm::cross(
      kUp, Normalized(line[(i + 1) % line.size()] - line[(i + line.size() - 1) % line.size()]));
}

// A higher order is drawn over a lower one: grass 0, asphalt 1, paint 2. Without it the asphalt
// and the paint, which lie at the same height, would flicker through each other.
void AddFlat(GameObject& parent, MeshBuilder& builder, int order) {
  const MaterialPtr material = MakeMaterial(Shading::kLit);
  material->decalOrder = order;
  parent.AddChild("Surface").Add<MeshRenderer>(builder.Build(), material).castShadows = false;
}

void BuildSurface(GameObject& root, const Path& line) {
  // Eight metres thick and centred 4 m down, so its top is at height 0. This one flat box carries
  // the cars everywhere, and the painted layers have no colliders.
  root.Add<BoxCollider>(Vec3(kGroundSize, 8, kGroundSize), Vec3(0, -4, 0));
  MeshBuilder b;
  AddFlat(root, b.SetColor(kGrass).Floor({0, -0.04f, 0}, Vec2(kGroundSize)), 0);
  AddFlat(root, b.SetColor(kAsphalt).Ribbon(Closed(line), 2 * kTrackEdge), 1);

  b.SetColor(kChalk)
      .Ribbon(Closed(line), 0.25f, kTrackEdge - 0.4f)
      .Ribbon(Closed(line), 0.25f, 0.4f - kTrackEdge);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::size_t next = (i + 1) % line.size();
    // Compares the sideways directions at both ends of the piece, so straights and gentle bends
    // get no kerb.
    if (AngleBetween(RightAt(line, i), RightAt(line, next)) < kSharpBend) {
      continue;
    }
    b.SetColor(i % 2 == 0 ? kScarlet : kChalk);
    // Each strip runs 1.4 m to the right from `inner`: 7.5 to 8.9 on the right and -8.9 to -7.5 on
    // the left. Both sides thus have the same corner order and face up.
    for (const float inner : {kTrackEdge, -kTrackEdge - 1.4f}) {
      const auto at = [&](std::size_t index, float offset) {
        return line[index] + RightAt(line, index) * offset;
      };
      b.Quad(at(i, inner), at(next, inner), at(next, inner + 1.4f), at(i, inner + 1.4f));
    }
  }
  // Two rows of 15 one-metre squares, centred on x from -7 to 7, which fill the track exactly from
  // -7.5 to 7.5. Square 5 is row 1, column 2, an odd sum, so it is dark.
  for (int square = 0; square < 30; ++square) {
    const int row = square % 2;
    const int column = square / 2;
    b.SetColor((row + column) % 2 == 0 ? kChalk : kInk).Floor(Vec3(column - 7, 0, row), Vec2(1));
  }
  b.SetColor(kChalk);
  for (int slot = 0; slot < 4; ++slot) {
    b.Floor(GridPlace(slot) + Vec3(0, 0, 3), {2.8f, 0.25f});
  }
  AddFlat(root, b, 2);
}

void BuildBarriers(GameObject& root, const Path& line) {
  MeshBuilder solid;
  MeshBuilder shown;
  // The inner faces stand at kBarrier, 15 m to either side, because the middles are half a
  // thickness further out.
  for (const float middle : {kBarrier + 0.75f, -kBarrier - 0.75f}) {
    const auto profile = [middle](float half, float bottom, float top) {
      return Outline{{middle - half, bottom},
                     {middle - half, top},
                     {middle + half, top},
                     {middle + half, bottom}};
    };
    solid.Sweep(profile(0.75f, -1, 4), Closed(line));  // Taller than it looks, so nobody vaults it.
    shown.Faceted().SetColor(kChalk).Sweep(profile(0.75f, 0, 0.7f), Closed(line));
    shown.SetColor(kCobalt).Sweep(profile(0.75f, 0.7f, 1.05f), Closed(line));
  }
  GameObject& barriers = root.AddChild("Barriers");
  barriers.Add<MeshRenderer>(shown.Build(), MakeMaterial(Shading::kLit));
  MeshCollider& collider = barriers.Add<MeshCollider>(solid.Build());
  collider.material = std::make_shared<PhysicsMaterial>();
  // Nearly frictionless, so that a car glances off along the barrier.
  collider.material->friction = 0.05f;
}

// Each tier is 1.4 m further from the track and 0.8 m taller, from 1.2 m up to 5.2 m. The
// generator is shared by the stands, so their crowds differ.
void DrawGrandstand(MeshBuilder& b, Rng& rng, float z) {
  constexpr int kTiers = 6;
  const auto place = b.At({-kBarrier - 6, 0, z});
  for (int tier = 0; tier < kTiers; ++tier) {
    const Vec3 step(-1.4f * static_cast<float>(tier), 0, 0);
    const float height = 1.2f + 0.8f * static_cast<float>(tier);
    b.SetColor(kConcrete).Block(step, {1.4f, height, 36});
    for (int seat = -11; seat <= 11; ++seat) {
      if (rng.Chance(0.6f)) {
        b.SetColor(rng.Pick(kCarColors))
            .Block(step + Vec3(0, height, 1.5f * static_cast<float>(seat)), {0.5f, 0.9f, 0.6f});
      }
    }
  }
  b.SetColor(kSteel).Block({-8.2f, 0, 0}, {0.4f, 9, 36});
  b.SetColor(kOrange).Box({-3.5f, 9.1f, 0}, {11, 0.3f, 38});
}

void BuildScenery(GameObject& root, const Path& line) {
  // The fixed seed gives the same trees and crowds at every load; adding or removing a draw
  // changes all that come after it.
  Rng rng(7);
  MeshBuilder b;
  b.Faceted();
  for (const float z : {-30.0f, 12.0f, 54.0f}) {
    DrawGrandstand(b, rng, z);
  }
  for (std::size_t i = 0; i < line.size(); ++i) {
    const float side = i % 2 == 0 ? 1 : -1;
    const Vec3 foot = line[i] + RightAt(line, i) * side * rng.Range(kTreeLine, 60);
    const auto tooNear = [foot](Vec3 point) { return glm::distance(point, foot) < kTreeLine - 2; };
    // A foot that is clear of its own point may still land near another part of the loop, so the
    // whole line is tested with a limit of 22 m. The 90 m around the origin stay free for the
    // grandstands.
    if (std::ranges::any_of(line, tooNear) || glm::length(foot) < 90) {
      continue;
    }
    const auto tree = b.At(foot, Euler(0, rng.Range(0, 90), 0), Vec3(rng.Range(0.9f, 1.6f)));
    b.SetColor(kBark).Cylinder({}, 0.35f, 2, 4);
    b.SetColor(Lerp(kPine, kLeaf, rng.Value()))
        .Cone({0, 1.6f, 0}, 2.9f, 5, 6)
        .Cone({0, 4.4f, 0}, 2.1f, 4.6f, 6);
  }
  root.AddChild("Scenery").Add<MeshRenderer>(b.Build(), MakeMaterial(Shading::kLit));
}

void BuildStartLights(GameObject& root, kits::UiManager& race) {
  constexpr float kHeight = 6.2f;
  MeshBuilder b;
  b.SetColor(kSlate).Mirrored([&b] {
    // The posts stand on the middle of the barriers.
    b.Block({kBarrier + 0.75f, 0, 0}, {0.7f, kHeight + 2, 0.7f});
  });
  b.Box({0, kHeight + 1.6f, 0}, {2 * kBarrier + 2, 0.8f, 0.7f});
  b.SetColor(kInk).Box({0, kHeight, 0}, {6, 1.9f, 0.5f});
  GameObject& gantry = root.AddChild("Gantry");
  gantry.Add<MeshRenderer>(b.Build(), MakeMaterial(Shading::kLit));

  race.lightTextureR = MakeMaterial(Shading::kUnlit, kScarlet);
  race.lightTextureG = MakeMaterial(Shading::kUnlit, Color::Hex(0x2fff5a));
  // Larger than the dark box but thinner, so it shows as a rim 0.35 m wide around it. It starts
  // out red.
  race.rendStartLight =
      gantry.AddChild("LightBox")
          .Add<MeshRenderer>(b.SetColor(kWhite).Box({0, kHeight, 0}, {6.7f, 2.6f, 0.3f}).Build(),
                             race.lightTextureR);
  const MeshPtr bulb = b.Sphere({}, 0.7f).Build();
  for (int lamp = 0; lamp < std::ssize(race.startLights); ++lamp) {
    // Spaced 1.9 m apart from x = -1.9, so that three lamps are centred on the track. They bulge
    // towards -z, the side from which the cars approach.
    race.startLights[lamp] =
        gantry.AddChild("Lamp", {1.9f * static_cast<float>(lamp - 1), kHeight, -0.1f});
    race.startLights[lamp]->Add<MeshRenderer>(bulb, MakeMaterial(Shading::kUnlit, kSunflower));
  }
}

}  // namespace

Vec3 GridPlace(int slot) {
  // Even slots are on the right and odd ones on the left, each 7.5 m ahead of the last: slot 0 is
  // at (3, 0, -32) and slot 3 at (-3, 0, -9.5).
  return {slot % 2 == 0 ? 3 : -3, 0, -32 + 7.5f * static_cast<float>(slot)};
}

kits::WaypointManager& BuildCircuit(kits::UiManager& race) {
  const Path line = CenterLine();
  GameObject& root = GameObject::Create("Circuit");
  kits::WaypointManager& circuit = root.Add<kits::WaypointManager>();
  for (const Vec3& point : line) {
    circuit.listWaypointNodes.waypoints.push_back(root.AddChild("Waypoint", point).transform());
  }
  BuildSurface(root, line);
  BuildBarriers(root, line);
  BuildScenery(root, line);
  BuildStartLights(root, race);
  return circuit;
}

}  // namespace content
