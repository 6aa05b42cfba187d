/*
 * Makes the rims, tyres and brake caliper and registers them as assets and models. A table
 * describes each rim by the bars of one spoke, and SpokeOutlines turns these into flat outlines on
 * a rim of radius 1, which both the mesh and the picture for lists use, so the two agree. Rims and
 * tyres are separate meshes that meet at kRimFace. Registration only stores functions, which refer
 * back to the table, so the table must stay in place.
 */
#include "content/cars/wheels.h"

#include "content/cars/car_materials.h"

#include "content/shapes/outlines.h"
#include "content/shapes/painter.h"
#include "content/shapes/palette.h"
#include "core/car/car_keepers.h"
#include "core/the_manager.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

constexpr float kRimRadius = 0.245f;  ///< Metres, in the "040" tyre.
constexpr float kRimFace = 0.118f;    ///< From the wheel's middle to the rim's lip.
constexpr int kRoundSides = 24;
// Each size serves as the part number, as part of the model's path and as the key for the rim's
// size.
constexpr const char* kTireSizes[] = {"010", "020", "030", "040", "050", "060", "070"};

/// A straight bar of a spoke. Radii and widths are shares of the rim's radius; angles are degrees.
struct Bar {
  // Angles count from the middle of the bar's own spoke, so the same bars serve each spoke.
  float innerRadius;
  float innerAngle;
  float innerWidth;
  float outerRadius;
  float outerAngle;
  float outerWidth;
};

struct RimDesign {
  // Also the part number and the last piece of the paths of the picture, the mesh and the model.
  const char* id;
  const char* name;
  int price;
  int spokes;
  std::vector<Bar> bars;
  float hub = 0.24f;  ///< The shares of the radius that the hub and the lip take.
  float lip = 0.08f;
};

const std::vector<RimDesign>& RimDesigns() {
  // Built at the first call and kept until the program ends, so RegisterWheels may hold references
  // to the entries.
  static const std::vector<RimDesign> designs{
      {"01", "Twin", 1500, 5, {{0.2f, -17, 0.1f, 1, -9, 0.075f}, {0.2f, 17, 0.1f, 1, 9, 0.075f}}},
      {"02", "Star", 1500, 5, {{0.15f, 0, 0.32f, 1, 0, 0.17f}}, 0.26f, 0.14f},
      {"03", "Dial", 2000, 10, {{0.2f, 0, 0.1f, 1, 0, 0.085f}}},
      {"04", "Six", 2000, 6, {{0.2f, 0, 0.17f, 1, 0, 0.2f}}},
      {"05",
       "Fork",
       3000,
       5,
       {{0.2f, 0, 0.18f, 0.52f, 0, 0.14f},
        {0.48f, -3, 0.09f, 1, -17, 0.07f},
        {0.48f, 3, 0.09f, 1, 17, 0.07f}}},
      {"06",
       "Lattice",
       3500,
       7,
       {{0.2f, -20, 0.06f, 1, 13, 0.055f}, {0.2f, 20, 0.06f, 1, -13, 0.055f}},
       0.26f,
       0.11f},
      {"07", "Turbine", 4000, 12, {{0.2f, 0, 0.07f, 1, 24, 0.09f}}},
      {"08", "Anvil", 4000, 6, {{0.25f, 0, 0.3f, 1, 0, 0.3f}}, 0.38f, 0.16f},
      {"09",
       "Wire",
       5000,
       10,
       {{0.2f, -40, 0.03f, 1, 9, 0.03f}, {0.2f, 40, 0.03f, 1, -9, 0.03f}},
       0.3f,
       0.15f},
      {"10",
       "Scythe",
       6500,
       7,
       {{0.2f, 0, 0.12f, 0.62f, 14, 0.12f}, {0.58f, 14, 0.12f, 1, 4, 0.16f}}},
      {"11", "Vault", 8000, 8, {{0.5f, 0, 0.22f, 1, 0, 0.34f}}, 0.56f, 0.2f},
      {"12",
       "Trident",
       10000,
       3,
       {{0.15f, 0, 0.3f, 1, 0, 0.3f},
        {0.2f, -40, 0.09f, 1, -32, 0.08f},
        {0.2f, 40, 0.09f, 1, 32, 0.08f}},
       0.3f,
       0.12f},
  };
  return designs;
}

/// Every bar of every spoke, on a rim of radius 1: inner, outer, outer and inner corner.
std::vector<Outline> SpokeOutlines(const RimDesign& design) {
  std::vector<Outline> outlines;
  for (int spoke = 0; spoke < design.spokes; ++spoke) {
    // The float keeps the spokes evenly spread where 360 does not divide: 7 spokes stand 51.43
    // degrees apart.
    const float angle = 90 + 360.0f * spoke / design.spokes;
    for (const Bar& bar : design.bars) {
      const Vec2 inner = Bearing(angle + bar.innerAngle) * bar.innerRadius;
      // A bar with radius 1 is cut at 0.96, which hides its end in the lip. Even the narrowest lip
      // starts at 0.92.
      const Vec2 outer = Bearing(angle + bar.outerAngle) * std::min(bar.outerRadius, 0.96f);
      // Half a unit long, so that a full width can be laid off to both sides. A bar whose ends
      // coincide would have no direction here.
      const Vec2 aside = glm::normalize(Vec2(inner.y - outer.y, outer.x - inner.x)) / 2.0f;
      outlines.push_back({inner - aside * bar.innerWidth, outer - aside * bar.outerWidth,
                          outer + aside * bar.outerWidth, inner + aside * bar.innerWidth});
    }
  }
  return outlines;
}

/// Calls `draw` for each side of a wheel, with y pointing out along the axle.
void OnBothSides(MeshBuilder& builder, const std::function<void()>& draw) {
  builder.Mirrored([&] {
    // The frame holds only while this variable lives, so it must keep its name although nothing
    // reads it.
    const auto place = builder.At({}, Euler(0, 0, -90));
    draw();
  });
}

MeshPtr BuildRim(const RimDesign& design) {
  constexpr float kDish = 0.03f;  ///< Metres by which the hub lies below the lip.
  constexpr float kSpokeDepth = 0.03f;
  const auto onFace = [](Vec2 point, float below) {
    // Height falls in a straight line from the lip to the middle: 0.112 at radius 1 and 0.082 at
    // the centre, before `below` is taken off.
    const float y = kRimFace - 0.006f - kDish * (1 - glm::length(point)) - below;
    return Vec3(point.x * kRimRadius, y, point.y * kRimRadius);
  };
  const float lipRadius = kRimRadius * (1 - design.lip);
  const float hubRadius = kRimRadius * design.hub;
  // The negative depth raises the hub 4 mm above the spokes. A hub of 0.24 comes to 0.0892 + 0.004
  // = 0.0932.
  const float hubY = onFace({design.hub, 0}, -0.004f).y;
  MeshBuilder builder;
  OnBothSides(builder, [&] {
    builder.SetColor(kWhite).Smooth(70);
    builder.Lathe({},
                  {{kRimRadius * 1.02f, kRimFace - 0.006f},
                   {kRimRadius * 0.97f, kRimFace + 0.003f},
                   {lipRadius, kRimFace - 0.016f}},
                  kRoundSides);
    builder.Lathe({}, {{hubRadius * 1.1f, hubY - 0.02f}, {hubRadius * 0.85f, hubY}, {0, hubY}}, 10);
    for (const Outline& bar : SpokeOutlines(design)) {
      // Only the two long sides of a bar get walls. Its ends are hidden in the hub, in the lip or
      // in another bar of the spoke.
      const auto edge = [&](int from, int to) {
        builder.Quad(onFace(bar[from], kSpokeDepth), onFace(bar[from], 0), onFace(bar[to], 0),
                     onFace(bar[to], kSpokeDepth));
      };
      builder.SetColor(kWhite).Quad(onFace(bar[3], 0), onFace(bar[2], 0), onFace(bar[1], 0),
                                    onFace(bar[0], 0));
      // Darker sides make the spokes' depth readable without more geometry.
      builder.SetColor(kWhite.Shaded(0.7f));
      edge(0, 1);
      edge(2, 3);
    }
    builder.SetColor(kWhite.Shaded(0.2f)).Disc(kUp * (hubY + 0.003f), kRimRadius * 0.11f, 8);
  });
  return builder.Build();
}

/// With the barrel and the brake disc, which are matt like the rubber and never painted.
MeshPtr BuildTire(float rimRadius) {
  constexpr float kHalf = kTireWidth / 2;
  constexpr float kDiscFace = 0.05f;
  const float wall = kTireRadius - rimRadius;
  MeshBuilder builder;
  OnBothSides(builder, [&] {
    builder.SetColor(palette::kRubber.Shaded(1.45f)).Smooth(70);
    // The wall bulges to the full width at 35% of its height and then runs in to the rim, 4 mm
    // behind kRimFace. A larger rim thins the wall, while the outer radius stays.
    builder.Lathe({},
                  {{kTireRadius, kHalf - 0.03f},
                   {kTireRadius - wall * 0.35f, kHalf},
                   {rimRadius, kRimFace - 0.004f}},
                  kRoundSides);
    builder.SetColor(palette::kInk)
        .Lathe({}, {{rimRadius, kRimFace - 0.004f}, {rimRadius * 0.9f, kDiscFace - 0.02f}},
               kRoundSides);
    // Closes the barrel 0.03 from the wheel's middle. It is a little wider than the barrel's end,
    // at 0.92 against 0.9, so no gap shows.
    builder.Disc(kUp * (kDiscFace - 0.02f), rimRadius * 0.92f, kRoundSides);
    builder.SetColor(palette::kSlate).Disc(kUp * kDiscFace, rimRadius * 0.72f, 14);
  });
  // The tread spans both shoulders, so it is drawn once, outside OnBothSides, and needs the same
  // turn of its own.
  const auto axle = builder.At({}, Euler(0, 0, -90));
  builder.SetColor(palette::kRubber);
  builder.Lathe({}, {{kTireRadius, 0.03f - kHalf}, {kTireRadius, kHalf - 0.03f}}, kRoundSides);
  return builder.Build();
}

MeshPtr BuildCaliper() {
  Outline outline = ArcOutline({}, Vec2(kRimRadius * 0.78f), 145, 205, 3);
  // Runs against the direction of the outer arc, so that the joined points go once around the
  // caliper without crossing.
  const Outline inner = ArcOutline({}, Vec2(kRimRadius * 0.52f), 200, 150, 1);
  outline.insert(outline.end(), inner.begin(), inner.end());
  MeshBuilder builder;
  const auto sideways = builder.At({}, Euler(0, -90, 0));
  // Reaches 75 mm to each side of the middle and so encloses the brake disc, whose faces lie at 50
  // mm.
  return builder.Extrude(outline, -0.075f, 0.075f).Build();
}

TexturePtr PaintRim(const RimDesign& design) {
  constexpr int kPixels = 160;
  constexpr float kTire = 1.2f;
  const Brush metal = Brush::Linear({-0.7f, 1}, kWhite, {0.7f, -1}, palette::kSteel.Shaded(1.2f));
  Painter painter(kPixels, kPixels);
  // The rim has radius 1 here, so the spokes' outlines fit without scaling. The tyre reaches 1.2,
  // with a margin of 0.02.
  painter.SetView(Vec2(-kTire - 0.02f), Vec2(kTire + 0.02f));
  painter.Circle({}, kTire,
                 Brush::Radial({}, kTire, palette::kSlate, palette::kCharcoal.Shaded(1.3f)));
  painter.Circle({}, 1, palette::kInk).Circle({}, 0.7f, palette::kCharcoal);
  for (const Outline& bar : SpokeOutlines(design)) {
    painter.Polygon(bar, metal);
  }
  // Painted after the spokes to cover their ends. The ring is centred on its own width, so a lip
  // of 0.08 fills 0.92 to 1.
  painter.Ring({}, 1 - design.lip / 2, design.lip, metal).Circle({}, design.hub, metal);
  return painter.Circle({}, 0.11f, palette::kCharcoal).Finish(false);
}

/// Registers a rim's or tyre's model, and the mesh that its copies share.
void AddWheelPart(const std::string& path, Resources::AssetBuilder build, const char* material,
                  std::function<void(PartProperties&)> describe) {
  Resources::AddAsset("CarMeshes/" + path, std::move(build));
  // Copies the path and `describe`, but of the material's name only the pointer, so callers must
  // pass a string that lasts, such as a literal.
  Resources::AddModel(path, [=](GameObject& root) {
    // The renderer must be added before `describe` runs, since the callbacks look it up through
    // the part.
    root.Add<MeshRenderer>(Resources::Load<Mesh>("CarMeshes/" + path),
                           Resources::Load<Material>(material));
    describe(root.Add<PartProperties>());
  });
}

}  // namespace

std::vector<std::string> RimIDs() {
  std::vector<std::string> ids;
  for (const RimDesign& design : RimDesigns()) {
    ids.emplace_back(design.id);
  }
  return ids;
}

TexturePtr RimPicture(std::string_view rimID) {
  return Resources::Load<Texture>(fmt::format("CarPictures/Rims/{}", rimID));
}

void RegisterWheels() {
  Resources::AddAsset(kCaliperMesh, BuildCaliper);
  for (const RimDesign& design : RimDesigns()) {
    // Captures the table's entry and not a copy, which is sound because the table is static and
    // constant.
    Resources::AddAsset(fmt::format("CarPictures/Rims/{}", design.id),
                        [&design] { return PaintRim(design); });
    AddWheelPart(
        fmt::format("Wheels/Rims/{}", design.id), [&design] { return BuildRim(design); },
        "CarMaterials/rim",
        [&design](PartProperties& part) {
          part.partNo = design.id;
          part.price = design.price;
          part.name = design.name;
          // It lies within the shadow of its tyre.
          part.Get<MeshRenderer>()->castShadows = false;
        });
  }
  for (const char* size : kTireSizes) {
    AddWheelPart(
        fmt::format("Wheels/Tires/Standard/{}_Tire", size),
        [size] { return BuildTire(kRimRadius * TheManager.CurrentRimSize(size)); },
        "CarMaterials/tire",
        [size](PartProperties& part) {
          part.partNo = size;
          part.Get<MeshRenderer>()->shadowDetail = kCarShadowDetail;
        });
  }
}

}  // namespace content
