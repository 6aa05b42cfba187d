// Each bay is drawn with its wall in the plane z = 0 and the room towards -z.
#include "content/garage/room_bays.h"

#include "content/shapes/palette.h"
#include "platform/ui/world_text.h"

namespace content::garage_room {
namespace {

// Twelve walls at this apothem meet at their edges when each is 2 * 11 * tan 15° = 5.895 wide, so
// kBayWidth and kApothem have to change together.
constexpr float kHalf = kBayWidth / 2;
constexpr Color kCoolLight = Color::Hex(0xbfe4ff);
constexpr Color kWallFoot = Color::Hex(0x34436b);
constexpr Color kWallHead = Color::Hex(0x0e1322);

enum class Bay { kDoor, kSign, kWindow, kTools, kTyres };
/// Clockwise from the door. The showroom's camera faces the eighth.
constexpr std::array kBays{Bay::kDoor,  Bay::kTyres,  Bay::kWindow, Bay::kTools,
                           Bay::kSign,  Bay::kWindow, Bay::kTools,  Bay::kSign,
                           Bay::kTyres, Bay::kWindow, Bay::kWindow, Bay::kTools};

/// An upright rectangle, shaded from its foot to its head.
void Sheet(MeshBuilder& b, Vec2 min, Vec2 max, float z, Color foot, Color head) {
  // Foot, head, head, foot: Graded gives its first colour to both feet, and the normal points to
  // -z, into the room. Swapping `min` and `max` in x would turn the sheet away.
  Graded(b, {Vec3(min, z), {min.x, max.y, z}, Vec3(max, z), {max.x, min.y, z}}, foot, head);
}

/// The streak that a light on the wall leaves on the polished floor.
void Gleam(Layers& room, float x, float width, Color color, float length) {
  const float left = x - width / 2;
  const float right = x + width / 2;
  // Full colour at the wall, fading to nothing `length` into the room. The small height keeps it
  // from flickering against the floor.
  Graded(room.glow,
         {Vec3(left, 0.006f, -length),
          {left, 0.006f, 0},
          {right, 0.006f, 0},
          {right, 0.006f, -length}},
         color.WithAlpha(0), color);
}

/// The pillar at the bay's left end, with its strip light.
void DrawPillar(Layers& room) {
  // One end is enough: the pillar at the right end belongs to the next bay, so each corner of the
  // hall is covered once.
  room.lit.SetColor(palette::kCharcoal).Block({-kHalf, 0, -0.1f}, {0.56f, kHeight, 0.5f});
  room.unlit.SetColor(kWhite).Box({-kHalf, 2.7f, -0.36f}, {0.1f, 4.8f, 0.04f});
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 core(-kHalf, 0.2f, -0.62f);
    const Vec3 rim = core + kRight * side * 0.55f;
    const Vec3 rise = kUp * 5.0f;
    const Color bright = kCoolLight.WithAlpha(0.3f);
    const Color none = kCoolLight.WithAlpha(0);
    // The halves of the halo mirror each other, so the left one lists its corners in the opposite
    // order. Both normals then face the room, and both stay bright at the core, where the first
    // and last corners lie.
    side > 0 ? Graded(room.glow, {core + rise, rim + rise, rim, core}, bright, none)
             : Graded(room.glow, {core, rim, rim + rise, core + rise}, bright, none);
  }
  Gleam(room, -kHalf, 0.24f, kCoolLight.WithAlpha(0.45f), 5.5f);
}

void DrawWall(Layers& room) {
  Sheet(room.unlit, {-kHalf, 0}, {kHalf, kHeight}, 0, kWallFoot, kWallHead);
  room.lit.SetColor(palette::kInk).Block({0, 0, -0.05f}, {kBayWidth, 0.3f, 0.1f});
  room.unlit.SetColor(kHotLight).Panel({0, 0.34f, -0.06f}, {kBayWidth, 0.07f});
  Sheet(room.glow, {-kHalf, 0.36f}, {kHalf, 1.3f}, -0.02f, kHotLight.WithAlpha(0.4f),
        kHotLight.WithAlpha(0));
  Gleam(room, 0, kBayWidth, kHotLight.WithAlpha(0.25f), 1.6f);
}

void DrawDoorway(Layers& room) {
  // The opening below is left free for the door. The sheet rises to 11.5, past the ceiling, and so
  // covers a door lifted by its own height, which stands from 4.4 to 8.8.
  Sheet(room.unlit, {-kHalf, kDoorHeight}, {kHalf, kHeight + 4}, 0, kWallFoot.Shaded(0.6f),
        kWallHead);
  room.unlit.SetColor(kHotLight).Box({0, kDoorHeight, -0.1f}, {kBayWidth, 0.1f, 0.1f});
  // Chevrons lead from the turntable to the door.
  for (float z = -6; z < -1; z += 1.6f) {
    // Four chevrons, at z = -6, -4.4, -2.8 and -1.2. On the centre line each lies 0.6 nearer the
    // door than at its ends, so it points outwards.
    room.glow.SetColor(kWhite.WithAlpha(0.35f)).Mirrored([&room, z] {
      room.glow.Quad({0, 0.006f, z + 0.6f}, {0, 0.006f, z + 1}, {1, 0.006f, z + 0.4f},
                     {1, 0.006f, z});
    });
  }
}

void AddSign(GameObject& wall, Layers& room) {
  room.lit.SetColor(palette::kInk).BevelBox({0, 3.05f, -0.08f}, {4.8f, 1.6f, 0.16f}, 0.05f);
  // The text is an object, not part of a layer. `wall` stands at the same foot and facing as the
  // builders' current frame, so -0.2 clears the board's front at -0.16.
  WorldText& name = wall.AddChild("Name", {0, 3.25f, -0.2f}).Add<WorldText>();
  name.size = 1.05f;
  name.maxWidth = 4.4f;
  name.SetText("KERBLINE");
  for (int stone = 0; stone < 8; ++stone) {
    const float x = -2.1f + 0.52f * static_cast<float>(stone);
    room.unlit.SetColor(stone % 2 == 0 ? kHotLight : kWhite)
        .Quad({x, 2.45f, -0.18f}, {x + 0.05f, 2.65f, -0.18f}, {x + 0.53f, 2.65f, -0.18f},
              {x + 0.48f, 2.45f, -0.18f});
  }
}

/// The city at dusk, behind three panes.
void DrawWindow(Layers& room, Rng& rng) {
  constexpr Vec2 kMin{-2.4f, 1.1f};
  constexpr Vec2 kMax{2.4f, 4.6f};
  constexpr float kTower = 0.48f;
  // Sky, towers and lit windows stand at -0.03, -0.05 and -0.07, each nearer the room than what it
  // covers.
  Sheet(room.unlit, kMin, kMax, -0.03f, Color::Hex(0xffa45c), Color::Hex(0x4a4fb8));
  // Ten towers, the last from x = 1.92. Stopping half a tower early keeps a rounding error in `x`
  // from adding an eleventh outside the frame.
  for (float x = kMin.x; x < kMax.x - kTower / 2; x += kTower) {
    const float top = kMin.y + rng.Range(0.5f, 2.3f);
    Sheet(room.unlit, {x, kMin.y}, {x + kTower, top}, -0.05f, Color::Hex(0x1b1f45),
          Color::Hex(0x3a3470).Shaded(rng.Range(0.7f, 1.1f)));
    room.unlit.SetColor(palette::kLampLight);
    for (float y = kMin.y + 0.15f; y < top - 0.1f; y += 0.2f) {
      room.unlit.Panel({x + 0.12f * static_cast<float>(rng.Int(1, 4)), y, -0.07f}, {0.06f, 0.08f});
    }
  }
  room.lit.SetColor(palette::kInk);
  for (const float x : {kMin.x, kMin.x / 3, kMax.x / 3, kMax.x}) {
    room.lit.Block({x, kMin.y, -0.1f}, {0.1f, kMax.y - kMin.y, 0.12f});
  }
  for (const float y : {kMin.y, kMax.y}) {
    room.lit.Box({0, y, -0.1f}, {4.9f, 0.12f, 0.2f});
  }
  Gleam(room, 0, 4.6f, Color::Hex(0xc98ab0, 0.2f), 4.5f);
}

/// Drawer chests under a lit board of spanners.
void DrawTools(Layers& room) {
  MeshBuilder& b = room.lit;
  for (const float x : {-1.45f, 0.0f, 1.45f}) {
    b.SetColor(palette::kScarlet).BevelBox({x, 0.6f, -0.5f}, {1.4f, 1, 0.7f}, 0.03f);
    b.SetColor(palette::kSilver);
    for (const float y : {0.34f, 0.6f, 0.86f}) {
      b.Box({x, y, -0.87f}, {1.1f, 0.04f, 0.04f});
    }
  }
  b.SetColor(palette::kWood).Box({0, 1.14f, -0.5f}, {4.5f, 0.08f, 0.8f});
  Sheet(room.unlit, {-2.2f, 1.2f}, {2.2f, 2.7f}, -0.04f, Color::Hex(0x46526e),
        Color::Hex(0x9fb0cf));
  room.unlit.SetColor(kWhite).Box({0, 2.72f, -0.2f}, {4.3f, 0.06f, 0.1f});
  b.SetColor(palette::kSlate).BevelBox({0, 3.15f, -0.25f}, {4.5f, 0.8f, 0.5f}, 0.03f);
  for (int tool = 0; tool < 12; ++tool) {
    const float x = -1.85f + 0.335f * static_cast<float>(tool);
    const float length = 0.4f + 0.09f * static_cast<float>(tool % 6);
    b.SetColor(tool < 6 ? palette::kInk : palette::kOrange);
    // Hung by the top: the centre drops by half the length, so long and short tools alike start at
    // 2.35. Lengths run from 0.4 to 0.85 and repeat for the second, orange six.
    b.Box({x, 2.35f - length / 2, -0.08f}, {0.05f, length, 0.03f});
    b.SetColor(palette::kInk).Box({x, 2.38f, -0.08f}, {0.14f, 0.12f, 0.04f});
  }
}

/// A rack of wheels, with drums beside it.
void DrawTyres(Layers& room, Rng& rng) {
  MeshBuilder& b = room.lit;
  Sheet(room.unlit, {-2.2f, 0.5f}, {1.3f, 3.6f}, -0.04f, Color::Hex(0x3c4868),
        Color::Hex(0x8698bb));
  room.unlit.SetColor(kWhite).Box({-0.45f, 3.62f, -0.2f}, {3.5f, 0.06f, 0.1f});
  for (const float shelf : {0.5f, 1.5f, 2.5f}) {
    b.SetColor(palette::kOrange).Box({-0.45f, shelf, -0.3f}, {3.6f, 0.08f, 0.55f});
    for (const float x : {-1.72f, -0.87f, -0.03f, 0.82f}) {
      // The torus reaches 0.27 + 0.1 = 0.37 from its centre and the shelf's top is 0.04 up, so
      // 0.41 rests the wheel on it. The turn points the wheel's own up at the room, and the spokes
      // sit on that side.
      const auto upright = b.At({x, shelf + 0.41f, -0.3f}, Euler(-90, 0, 0));
      b.SetColor(palette::kRubber).Torus({}, 0.27f, 0.1f, 14);
      b.SetColor(rng.Pick(std::array{palette::kSilver, palette::kGold, palette::kChalk}));
      for (int spoke = 0; spoke < 5; ++spoke) {
        b.Beam(kUp * 0.06f, Euler(0, 72.0f * static_cast<float>(spoke), 0) * Vec3(0, 0.06f, 0.22f),
               {0.06f, 0.04f});
      }
    }
  }
  for (const float x : {-2.25f, 1.35f}) {
    b.SetColor(palette::kSteel).Block({x, 0, -0.3f}, {0.08f, 3.6f, 0.55f});
  }
  b.SetColor(palette::kCobalt).Cylinder({2, 0, -0.6f}, 0.34f, 1);
  b.SetColor(palette::kChalk).Cylinder({2, 0.38f, -0.6f}, 0.35f, 0.24f);
}

}  // namespace

// The diagonals give the normal, which works even when the first and last corners coincide, as at
// the middle of the floor. `b` is left with `first` as its current colour, so callers set theirs
// again before drawing on.
void Graded(MeshBuilder& b, const std::array<Vec3, 4>& corners, Color first, Color second) {
  const Vec3 normal = Normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
  std::array<std::uint32_t, 4> index{};
  for (int corner = 0; corner < 4; ++corner) {
    b.SetColor(corner == 1 || corner == 2 ? second : first);
    index[corner] = b.AddVertex(corners[corner], normal);
  }
  b.AddTriangle(index[0], index[1], index[2]);
  b.AddTriangle(index[0], index[2], index[3]);
}

void AddBays(GameObject& hall, Layers& room) {
  // One generator serves the bays in turn, so an extra draw in an early window or rack changes the
  // random details of those after it. The fixed seed repeats the same room on each build.
  Rng rng(3);
  for (std::size_t index = 0; index < kBays.size(); ++index) {
    const Quat facing = Euler(0, 360.0f * static_cast<float>(index) / kBays.size(), 0);
    const Vec3 foot = facing * kForward * kApothem;
    // These hold the bay's frame on the builders until the end of the pass, so they are needed
    // though nothing reads them. For index 1 the bay is turned 30 degrees and its foot is at (5.5,
    // 0, 9.53).
    const auto lit = room.lit.At(foot, facing);
    const auto unlit = room.unlit.At(foot, facing);
    const auto glow = room.glow.At(foot, facing);
    DrawPillar(room);
    if (kBays[index] != Bay::kDoor) {
      DrawWall(room);
    }
    switch (kBays[index]) {
      case Bay::kDoor:
        DrawDoorway(room);
        break;
      case Bay::kSign:
        AddSign(hall.AddChild("Sign", foot, facing), room);
        break;
      case Bay::kWindow:
        DrawWindow(room, rng);
        break;
      case Bay::kTools:
        DrawTools(room);
        break;
      case Bay::kTyres:
        DrawTyres(room, rng);
        break;
    }
  }
}

}  // namespace content::garage_room
