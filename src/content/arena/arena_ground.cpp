// The arena's asphalt, its markings, the barrier round it and the country beyond.
#include "content/arena/arena.h"
#include "content/shapes/outlines.h"
#include "content/shapes/painter.h"
#include "content/shapes/palette.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/world_text.h"

namespace content {
namespace {

// The ground is 320 m wide and 2240 m long. Both divide evenly by the slab and the tile, giving 16
// by 112 slabs and 14 rows of tiles; other sizes would make the last row stick out.
constexpr float kHalfWidth = 160;
constexpr float kBack = -440;
constexpr float kFront = 1800;
constexpr float kTile = 160;   ///< Metres; small enough for exact contacts.
constexpr float kSlab = 20;    ///< Metres between the joints in the asphalt.
constexpr float kVerge = 400;  ///< Metres of grass beyond the barrier.
// Raises the paint a centimetre, so that it does not share a plane with the asphalt and flicker.
constexpr float kPaintLift = 0.01f;

void BuildAsphalt(GameObject& root) {
  MeshBuilder asphalt;
  // The fixed seed gives the slabs the same shades each time the scene is built.
  Rng rng(7);
  asphalt.SetUvTile({10, 10});
  for (float z = kBack; z < kFront; z += kSlab) {
    for (float x = -kHalfWidth; x < kHalfWidth; x += kSlab) {
      asphalt.SetColor(palette::kAsphalt.Shaded(rng.Range(1.16f, 1.26f)));
      asphalt.Floor({x + kSlab / 2, 0, z + kSlab / 2}, {kSlab, kSlab});
    }
  }
  const TexturePtr grain =
      Painter(256, 256, kWhite.Shaded(0.9f)).Mottle(0.04f, 6, 3).Mottle(0.06f, 128).Finish();
  root.Add<MeshRenderer>(asphalt.Build(), MakeMaterial(Shading::kLit, kWhite, grain)).castShadows =
      false;
  for (float z = kBack; z < kFront; z += kTile) {
    for (const float x : {-kTile, 0.0f, kTile}) {
      // Each box is 10 m thick with its centre 5 m down, so its top lies at ground level. The
      // three columns reach from -240 to 240, well under the barriers on both sides.
      root.Add<BoxCollider>(Vec3(kTile, 10, kTile), Vec3(x, -5, z + kTile / 2));
    }
  }
}

void PaintCircle(MeshBuilder& paint, Vec2 center, float radius) {
  Path path;
  // The outline is flat, so its y becomes the world's z.
  for (const Vec2& point : ArcOutline(center, Vec2(radius), 0, 360, 64)) {
    path.emplace_back(point.x, kPaintLift, point.y);
  }
  paint.Ribbon(path, 0.35f);
}

void PaintMarkings(GameObject& root) {
  MeshBuilder paint;
  // Starts at -110 to keep the paint off the hazards, which begin at -120. In each step of 10 m
  // the inner line is a dash of 4 m, the outer line fills the whole step and so is unbroken, and
  // the kerb gets one red and one white block of 5 m.
  for (float z = -110; z < kFront; z += 10) {
    paint.Mirrored([&] {
      paint.SetColor(palette::kChalk).Floor({3, kPaintLift, z}, {0.18f, 4});
      paint.Floor({9, kPaintLift, z}, {0.22f, 10});
      for (const float along : {-2.5f, 2.5f}) {
        paint.SetColor(along < 0 ? palette::kScarlet : palette::kChalk);
        paint.Floor({9.9f, kPaintLift, z + along}, {1.1f, 5});
      }
    });
  }
  paint.SetColor(palette::kChalk);
  // Eighteen squares of a metre span -9 to 9, from one edge line to the other. Odd ones are set a
  // metre further on, which makes a chequered line two rows deep.
  for (int square = 0; square < 18; ++square) {
    paint.Floor({square - 8.5f, kPaintLift, 6 + square % 2}, {1, 1});
  }
  // The widest circle reaches in to 60 - 36 = 24 m from the middle, clear of the kerbs that end
  // near 10.5 m.
  for (const float side : {-60.0f, 60.0f}) {
    for (const float radius : {4.0f, 18.0f, 36.0f}) {
      paint.SetColor(side < 0 ? palette::kAzure : palette::kSunflower);
      PaintCircle(paint, {side, 70}, radius);
    }
  }
  const MaterialPtr material = MakeMaterial(Shading::kLit);
  material->decalOrder = 1;
  root.AddChild("Markings").Add<MeshRenderer>(paint.Build(), material).castShadows = false;
}

/// A banner over the strip every 200 m. Nothing of it can be hit: the strip stays clear.
void BuildGantries(GameObject& root, MeshBuilder& scenery) {
  // The last banner stands at 1600 m, because 1800 is the end barrier itself.
  for (int metres = 200; metres < kFront; metres += 200) {
    const auto place = scenery.At({0, 0, metres});
    scenery.SetColor(palette::kOrange).Box({0, 9, 0}, {12, 2.4f, 0.4f});
    scenery.SetColor(palette::kSteel).Box({0, 10.4f, 0}, {2 * kHalfWidth + 4, 0.5f, 0.5f});
    scenery.Mirrored([&] { scenery.Block({kHalfWidth + 2, 0, 0}, {1, 11, 1}); });
    // The board's near face is at 0.2 m before the mark, so the text floats 0.1 m in front of it,
    // towards the approaching car.
    WorldText& sign = root.AddChild("Distance", {0, 9, metres - 0.3f}).Add<WorldText>();
    sign.size = 2.2f;
    sign.SetText(fmt::format("{} M", metres));
  }
}

/// One side of the barrier, from `from` to `to`, with the country on its left.
void BuildSide(GameObject& root, MeshBuilder& scenery, Vec3 from, Vec3 to, Rng& rng) {
  const float length = glm::distance(from, to);
  const Quat facing = LookRotation(to - from);
  GameObject& barrier = root.AddChild("Barrier", from, facing);
  const auto place = scenery.At(from, facing);
  scenery.SetColor(palette::kGrass);
  // Runs on past the end by the width of the verge, which fills the square of grass at the corner
  // between this side and the next.
  for (float z = 0; z < length + kVerge; z += 80) {
    scenery.Floor({-kVerge / 2, 0, z + 40}, {kVerge, 80});
  }
  for (float z = 0; z < length; z += kTile) {
    // The inner face lies on the edge of the asphalt and the top is 55 m up, far above the visible
    // wall of 1.3 m. The extra 6 m of length makes neighbouring boxes overlap, so there is no gap
    // at a joint or corner.
    barrier.Add<BoxCollider>(Vec3(6, 60, kTile + 6), Vec3(-3, 25, z + kTile / 2));
  }
  for (int panel = 0; panel * 10.0f < length; ++panel) {
    const float z = panel * 10.0f + 5;
    scenery.SetColor(panel % 2 ? palette::kChalk : palette::kScarlet);
    scenery.Block({-0.4f, 0, z}, {0.8f, 1.3f, 10});

    // The random draws come in a fixed sequence, so adding or removing one changes all the scenery
    // after it.
    const Vec3 tree(-rng.Range(8, 50), 0, z);
    const float height = rng.Range(9, 16);
    scenery.SetColor(palette::kBark).Block(tree, {0.7f, 2, 0.7f});
    scenery.SetColor(Lerp(palette::kPine, palette::kLeaf, rng.Value()));
    scenery.Cone(tree + kUp * 2.0f, height * 0.3f, height, 6);
    if (panel % 9 == 0) {
      const float radius = rng.Range(60, 90);
      scenery.SetColor(Lerp(palette::kLeaf, palette::kGrass, rng.Value()));
      // The centre moves out with the radius, so the near edge stays 45 m behind the barrier: a
      // radius of 60 puts the centre at 105 m.
      scenery.Cone({-45 - radius, 0, z}, radius, radius * rng.Range(0.3f, 0.6f), 7, radius * 0.2f);
    }
  }
}

}  // namespace

void BuildArenaGround() {
  GameObject& root = GameObject::Create("Ground");
  BuildAsphalt(root);
  PaintMarkings(root);

  MeshBuilder scenery;
  Rng rng(11);
  BuildGantries(root, scenery.Faceted());
  // The order matters: walking round this way keeps the outside on the left of each side, where
  // `BuildSide` puts the grass and the bulk of the barrier.
  const Vec3 corners[] = {{-kHalfWidth, 0, kBack},
                          {-kHalfWidth, 0, kFront},
                          {kHalfWidth, 0, kFront},
                          {kHalfWidth, 0, kBack}};
  for (int side = 0; side < 4; ++side) {
    // The remainder joins the last corner back to the first. One generator serves all four sides,
    // so their trees differ but come out the same in each build.
    BuildSide(root, scenery, corners[side], corners[(side + 1) % 4], rng);
  }
  root.AddChild("Scenery").Add<MeshRenderer>(scenery.Build(), MakeMaterial(Shading::kLit));
}

}  // namespace content
