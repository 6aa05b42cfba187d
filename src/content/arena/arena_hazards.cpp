// What lies behind the arena's start: a kerb, a wall, a ramp, a slope, sand and rough ground.
#include "content/arena/arena.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/noise.h"
#include "content/shapes/palette.h"
#include "content/vehicle/vehicle_resources.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

/// A convex solid that begins at `place` and stretches away from the start, along its own +z.
void AddSolid(const char* name, Vec3 place, MeshBuilder& shape, MeshBuilder& trim) {
  GameObject& object = GameObject::Create(name);
  // The half turn points the solid's own +z at the world's -z, so shapes are modelled with their
  // near edge at z = 0.
  object.transform().SetPose(place, Euler(0, 180, 0));
  const MeshPtr solid = shape.Build();
  // Only the bare shape collides; stones, stripes and arrows are drawn with it but cannot be hit.
  object.Add<MeshCollider>(solid, true);
  object.Add<MeshRenderer>(trim.SetColor(kWhite).Append(*solid).Build(),
                           MakeMaterial(Shading::kLit));
}

/// Arrows up a face that rises by `rise` over `run`.
void PaintArrows(MeshBuilder& trim, float rise, float run) {
  const auto place = trim.At({0, 0.03f, 0}, LookRotation({0, rise, run}));
  trim.SetColor(palette::kChalk);
  // Here z counts along the face, while `run` is measured on the flat. A run of 14 gives arrows at
  // 1.5, 5 and 8.5; a run of 24 gives six.
  for (float z = 1.5f; z < run - 2; z += 3.5f) {
    trim.Mirrored([&] { trim.Quad({0, 0, z + 1.2f}, {0, 0, z + 2.2f}, {3, 0, z + 1}, {3, 0, z}); });
  }
}

void BuildSolids() {
  MeshBuilder shape;
  MeshBuilder trim;
  shape.Faceted().SetColor(palette::kPavement).Box({0, -0.35f, 15}, {20, 1, 30});
  for (int stone = 0; stone < 10; ++stone) {
    trim.SetColor(stone % 2 ? palette::kChalk : palette::kScarlet);
    // Ten stones two wide, centred from -9 to 9, cover the slab's width of 20. Their front lies at
    // 0.28 - 0.3 = -0.02, just ahead of the slab's, so the two faces do not share a plane.
    trim.Block({stone * 2 - 9, 0, 0.28f}, {2, 0.17f, 0.6f});
  }
  AddSolid("Kerb", arena::kKerb, shape, trim);

  shape.SetColor(palette::kConcrete).Box({0, 2, 0.5f}, {24, 4, 1});
  for (int stripe = 0; stripe < 12; ++stripe) {
    trim.SetColor(stripe % 2 ? palette::kInk : palette::kSunflower);
    trim.Box({stripe * 2 - 11, 1, 0.5f}, {2, 1, 1.06f});
  }
  AddSolid("Wall", arena::kWall, shape, trim);

  constexpr Vec3 kRampSize{12, 2.8f, 14};
  shape.SetColor(palette::kOrange).Wedge({0, 0, kRampSize.z / 2}, kRampSize);
  PaintArrows(trim, kRampSize.y, kRampSize.z);
  AddSolid("Ramp", arena::kRamp, shape, trim);

  constexpr float kRun = 24;
  constexpr float kTop = 16;
  // The base is 2 x 24 + 16 = 64 deep and the top 16, so each end climbs over a run of 24, and
  // this height gives it the wanted angle.
  const float rise = kRun * std::tan(arena::kSlopeDegrees * kDegToRad);
  shape.SetColor(palette::kTeal)
      .Taper({0, 0, kRun + kTop / 2}, {18, 2 * kRun + kTop}, {14, kTop}, rise);
  PaintArrows(trim, rise, kRun);
  AddSolid("Slope", arena::kSlope, shape, trim);
}

/// Level sand, and then grassy humps; the rim dips under the asphalt.
void BuildTerrain() {
  constexpr Vec2 kSize{80, 260};
  const auto data = std::make_shared<TerrainData>();
  data->cellSize = 2.5f;
  // Heights belong to the corners of cells, hence one more: 80 / 2.5 + 1 = 33 columns, and 105
  // rows.
  data->columns = static_cast<int>(kSize.x / data->cellSize) + 1;
  data->rows = static_cast<int>(kSize.y / data->cellSize) + 1;
  data->layers.resize(2);
  const Vec3 origin = arena::kSand - Vec3(kSize.x / 2, 0, kSize.y);

  const auto mesh = std::make_shared<Mesh>();
  for (int row = 0; row < data->rows; ++row) {
    for (int column = 0; column < data->columns; ++column) {
      const Vec2 at = Vec2(column, row) * data->cellSize;
      const float fromRim = std::min({at.x, at.y, kSize.x - at.x, kSize.y - at.y});
      // Blends over 10 m around kRough.z: 0 from 5 m on its +z side, 0.5 on the line and 1 from 5
      // m beyond it.
      const float rough = Clamp01((arena::kRough.z - origin.z - at.y) / 10 + 0.5f);
      const float humps = 2.2f * FractalNoise(at / 16.0f, 2) * rough * Clamp01(fromRim / 12);
      // The exact comparison finds the rim because both sides of the terrain are whole multiples
      // of the cell size, which a float holds exactly here.
      data->heights.push_back(fromRim == 0 ? -0.05f : 0.08f + humps);
      data->layers[0].push_back(1 - rough);
      data->layers[1].push_back(rough);
      mesh->vertices.emplace_back(at.x, data->heights.back(), at.y);
      mesh->colors.emplace_back(
          Lerp(palette::kSand, palette::kGrass, rough).Shaded(0.88f + 0.16f * Noise(at / 4.0f, 3)));
      if (row > 0 && column > 0) {
        // Joins this vertex to its neighbours in the row before, so the first row and column add
        // nothing. Vertex 34, at row 1 and column 1, has `below` = 1 and gives the triangles 0,
        // 33, 1 and 1, 33, 34.
        const auto here = static_cast<std::uint32_t>(mesh->vertices.size() - 1);
        const std::uint32_t below = here - data->columns;
        mesh->triangles.insert(mesh->triangles.end(),
                               {below - 1, here - 1, below, below, here - 1, here});
      }
    }
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();

  GameObject& object = GameObject::Create("Terrain");
  object.transform().SetPosition(origin);
  object.Add<MeshRenderer>(mesh, MakeMaterial(Shading::kLit)).castShadows = false;
  object.Add<TerrainCollider>(data).material = Resources::Load<PhysicsMaterial>(kTerrainMaterial);
}

}  // namespace

void BuildArenaHazards() {
  BuildSolids();
  BuildTerrain();
}

}  // namespace content
