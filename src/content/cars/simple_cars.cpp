/*
 * Turns a row of proportions for the chosen kind of car into one coarse mesh. The hull, the cabin,
 * the wheels and both ends are appended to the same MeshBuilder, which carries its current colour
 * and frame from call to call, so the order of the steps matters. One helper makes both ends, the
 * front one in a frame turned by half a turn. Body parts pass through Dull to lose their alpha,
 * while the lamps keep theirs and glow.
 */
#include "content/cars/simple_cars.h"

#include "content/shapes/outlines.h"
#include "content/shapes/palette.h"

namespace content {
namespace {

using namespace palette;

constexpr float kSill = 0.22f;
constexpr float kWheelRadius = 0.34f;
constexpr Color kWindow = Color::Hex(0x1d2c3c);

/// Metres; each z is from the car's middle.
struct Build {
  Vec3 size;
  float belt;  ///< The height at which the glass starts.
  float screenZ;
  float roofFrontZ;
  float roofRearZ;
  float backZ;
  float glassEndZ;
};

// Rows stand in the order of SimpleCar, whose value is the index. A missing row would be filled
// with zeros and not stop the compiler.
constexpr Build kBuilds[kSimpleCarCount] = {
    {{1.76f, 1.46f, 3.9f}, 0.94f, 1, 0.32f, -1.42f, -1.84f, -1.2f},
    {{1.82f, 1.42f, 4.5f}, 0.92f, 1, 0.3f, -0.9f, -1.55f, -0.85f},
    {{1.86f, 1.62f, 4.5f}, 1.04f, 1.05f, 0.42f, -1.9f, -2.16f, -1.75f},
    {{1.9f, 1.7f, 4.9f}, 1.1f, 1.2f, 0.68f, -0.45f, -0.56f, -0.35f},
    {{1.96f, 2.1f, 4.9f}, 1.18f, 1.72f, 1.02f, -2.34f, -2.38f, 0.35f},
    {{1.82f, 1.46f, 4.5f}, 0.92f, 1, 0.34f, -0.95f, -1.5f, -0.9f}};

/// The shared material glows by the vertices' alpha.
Color Dull(Color color) {
  return color.WithAlpha(0);
}

void AddHull(MeshBuilder& builder, const Build& build) {
  const float end = build.size.z / 2;
  const auto section = [&](float z, float narrowing, float top) {
    const float x = build.size.x / 2 * narrowing;
    return Path{{-x + 0.04f, kSill, z}, {-x, top - 0.16f, z}, {-x + 0.1f, top, z},
                {x - 0.1f, top, z},     {x, top - 0.16f, z},  {x - 0.04f, kSill, z}};
  };
  // Sections run from tail to nose with their six points in the same order, so that they can be
  // joined. A hatch, 3.9 long, has them at z = -1.95, -1.7, 1, 1.65 and 1.95.
  builder.Loft({section(-end, 0.92f, build.belt - 0.06f), section(0.25f - end, 1, build.belt),
                section(build.screenZ, 1, build.belt), section(end - 0.3f, 1, build.belt - 0.1f),
                section(end, 0.88f, build.belt - 0.2f)},
               {.capped = true});
}

void AddCabin(MeshBuilder& builder, const Build& build) {
  const float low = build.size.x / 2 - 0.1f;
  const float high = low - 0.14f;
  const Vec3 frontFoot(low, build.belt, build.screenZ);
  const Vec3 frontTop(high, build.size.y, build.roofFrontZ);
  const Vec3 backFoot(low, build.belt, build.backZ);
  const Vec3 backTop(high, build.size.y, build.roofRearZ);
  const auto left = [](Vec3 point) { return point * Vec3(-1, 1, 1); };
  // The last argument shifts the roof's middle against the foot's. For a hatch it is (0.32 - 1.42
  // - 1 + 1.84) / 2 = -0.13, so the roof sits 13 cm further back.
  builder.Taper({0, build.belt, (build.screenZ + build.backZ) / 2},
                {2 * low, build.screenZ - build.backZ},
                {2 * high, build.roofFrontZ - build.roofRearZ}, build.size.y - build.belt,
                {0, (build.roofFrontZ + build.roofRearZ - build.screenZ - build.backZ) / 2});

  // A pane inside a frame whose corners are given as for a quad, between two shares of its width.
  const auto pane = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 footSpan, Vec2 topSpan) {
    // Glass in the plane of the body would flicker, so it is lifted 12 mm along the frame's
    // normal. The order of the corners decides which way that points.
    const Vec3 lift = glm::normalize(glm::cross(b - a, c - a)) * 0.012f;
    const auto at = [&](float foot, float top, float rise) {
      return Mix(Mix(a, d, foot), Mix(b, c, top), rise) + lift;
    };
    builder.Quad(at(footSpan.x, topSpan.x, 0.08f), at(footSpan.x, topSpan.x, 0.88f),
                 at(footSpan.y, topSpan.y, 0.88f), at(footSpan.y, topSpan.y, 0.08f));
  };
  constexpr Vec2 kAcross{0.05f, 0.95f};
  builder.SetColor(Dull(kWindow));
  pane(frontFoot, frontTop, left(frontTop), left(frontFoot), kAcross, kAcross);
  pane(left(backFoot), left(backTop), backTop, backFoot, kAcross, kAcross);
  const auto sidePane = [&](float footFrom, float topFrom, float footTo, float topTo) {
    // The foot and the top differ in length, so one z is a different share of each. A hatch's
    // pillar at -0.3 is 0.54 along the foot and 0.64 along the top.
    const auto foot = [&](float z) { return InverseLerp(build.backZ, build.screenZ, z); };
    const auto top = [&](float z) { return InverseLerp(build.roofRearZ, build.roofFrontZ, z); };
    pane(backFoot, backTop, frontTop, frontFoot, {foot(footFrom), foot(footTo)},
         {top(topFrom), top(topTo)});
  };
  const float pillarZ = build.roofFrontZ - 0.62f;
  builder.Mirrored([&] {
    sidePane(pillarZ, pillarZ, build.screenZ - 0.12f, build.roofFrontZ - 0.06f);
    // A rear window needs at least 0.3 m. The van's pillar is at 0.4 and its glass ends at 0.35,
    // so it gets none.
    if (build.glassEndZ < pillarZ - 0.3f) {
      sidePane(build.glassEndZ - (build.roofRearZ - build.backZ) * 0.6f, build.glassEndZ,
               pillarZ - 0.08f, pillarZ - 0.08f);
    }
  });
}

void AddWheels(MeshBuilder& builder, const Build& build) {
  constexpr int kSides = 10;
  constexpr float kArchRadius = kWheelRadius + 0.075f;
  builder.Mirrored([&] {
    for (const float z : {build.size.z / 2 - 0.82f, 0.88f - build.size.z / 2}) {
      const auto place = builder.At({build.size.x / 2 + 0.02f, kWheelRadius, z}, Euler(0, 0, -90));
      // Here y points out of the car and x points down. The arch ends at x = 0.34 - 0.22 = 0.12,
      // which is level with the sill.
      Path arch{{kWheelRadius - kSill, -0.008f, kArchRadius}};
      for (const Vec2& point : ArcOutline({}, Vec2(kArchRadius), 100, 260, 5)) {
        arch.emplace_back(point.x, -0.008f, point.y);
      }
      arch.emplace_back(kWheelRadius - kSill, -0.008f, -kArchRadius);
      builder.SetColor(Dull(kInk)).Polygon({arch.rbegin(), arch.rend()});
      builder.SetColor(Dull(kRubber.Shaded(1.4f)))
          .Lathe({}, {{kWheelRadius, -0.26f}, {kWheelRadius, 0}}, kSides);
      builder.Disc({}, kWheelRadius, kSides);
      builder.SetColor(Dull(kSilver)).Disc(kUp * 0.012f, kWheelRadius * 0.58f, kSides);
    }
  });
}

/// The bumper, plate and lamps of the end at -z.
void AddEnd(MeshBuilder& builder, const Build& build, float lampY, Color lamp) {
  const float z = -build.size.z / 2 - 0.012f;
  builder.SetColor(Dull(kCharcoal))
      .Block({0, kSill, z + 0.1f}, {build.size.x * 0.94f, 0.2f, 0.28f});
  builder.SetColor(Dull(kChalk)).Panel({0, kSill + 0.1f, z - 0.052f}, {0.42f, 0.11f});
  builder.SetColor(lamp).Mirrored([&] {
    builder.Panel({build.size.x * 0.31f, lampY, z}, {0.34f, 0.14f});
  });
}

}  // namespace

Vec3 SimpleCarSize(SimpleCar kind) {
  return kBuilds[static_cast<int>(kind)].size;
}

MeshPtr BuildSimpleCar(SimpleCar kind, Color paint) {
  const Build& build = kBuilds[static_cast<int>(kind)];
  const float end = build.size.z / 2;
  MeshBuilder builder;
  builder.SetColor(Dull(kind == SimpleCar::kTaxi ? kSunflower : paint));
  // The hull and the cabin's body share the colour set above. AddCabin then changes it for the
  // glass, so the hull must come first.
  AddHull(builder, build);
  AddCabin(builder, build);
  AddWheels(builder, build);
  AddEnd(builder, build, build.belt - 0.2f, kScarlet);
  if (kind == SimpleCar::kTaxi) {
    builder.SetColor(kLampLight)
        .Taper({0, build.size.y, -0.2f}, {0.56f, 0.2f}, {0.48f, 0.1f}, 0.16f);
  } else if (kind == SimpleCar::kPickup) {
    // The floor ends 0.1 behind the cabin. The pickup's is 2.45 - 0.56 - 0.35 = 1.54 long and runs
    // from z = -2.2 to -0.66.
    const float bed = end + build.backZ - 0.35f;
    builder.SetColor(Dull(kCharcoal))
        .Floor({0, build.belt + 0.012f, 0.25f - end + bed / 2}, {build.size.x - 0.36f, bed});
  }
  // The turn lasts until the function returns, so whatever is drawn at -z from here on lands on
  // the nose.
  const auto front = builder.At({}, Euler(0, 180, 0));
  AddEnd(builder, build, build.belt - 0.33f, kLampLight);
  builder.SetColor(Dull(kInk)).Panel({0, build.belt - 0.35f, -end - 0.012f}, {0.66f, 0.16f});
  return builder.Build();
}

MaterialPtr SimpleCarMaterial() {
  return Resources::Load<Material>("CarMaterials/lamps");
}

}  // namespace content
