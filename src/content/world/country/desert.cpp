// The desert: cacti and rocks, the highway's poles, the stunt park and the zone without gravity.
#include "content/shapes/outlines.h"
#include "content/world/country/country.h"
#include "content/world/ground/ground.h"
#include "content/world/kit/furniture.h"
#include "platform/render/mesh_renderer.h"
#include "world/triggers/trigger_data.h"

namespace content::map {
namespace {

// The zone begins overhead, so a car only enters it in flight and always drifts out again.
constexpr float kZoneFloor = 6.5f;
// Together with kZoneFloor this puts the zone between 6.5 and 66.5 above the field.
constexpr Vec3 kZoneSize{70, 60, 70};
constexpr float kHighestExit = 45;  // A car that leaves the zone above this is put back.
constexpr Vec3 kZoneRamp{12, 6, 26};
constexpr float kBoosterRunUp = 16;

// The shape is modelled 1 high and scaled by `height`, so the numbers below are fractions of it.
// Only `s.bulk` is moved, which is why the obstacle still takes `base` and metres.
void AddCactus(Scenery& s, Vec3 base, float height) {
  const auto place = s.bulk.At(base, Euler(0, s.rng.Range(0, 360), 0), Vec3(height));
  s.bulk.SetColor(Lerp(kLeaf, kGrass, s.rng.Value()).Shaded(0.9f));
  s.bulk.Lathe({}, {{0.07f, -0.1f}, {0.075f, 0.92f}, {0, 1}}, 5);
  for (const float side : {-1.0f, 1.0f}) {
    // `side` also shifts the height, so that one arm leaves the trunk at 0.54 and the other at
    // 0.36.
    const Vec3 elbow{side * 0.21f, 0.45f + side * 0.09f, 0};
    s.bulk.Beam({0, elbow.y, 0}, elbow, Vec2(0.08f));
    s.bulk.Lathe(elbow, {{0.05f, -0.04f}, {0.055f, 0.26f}, {0, 0.32f}}, 4);
  }
  s.Obstacle(base, {0.6f, height, 0.6f});
}

void AddPowerLine(Scenery& s) {
  constexpr float kSpan = 48;
  constexpr float kLine = 14;
  constexpr float kLast = 1152;
  for (float x = 576; x <= kLast; x += kSpan) {
    // The pole starts 0.5 below the ground, so that uneven land doesn't show its foot.
    s.SolidBlock({x, -0.5f, kLine}, {0.35f, 11, 0.35f}, kBark);
    s.bulk.Box({x, 9.6f, kLine}, {0.2f, 0.2f, 3});
    for (const float z : {kLine - 1.3f, kLine + 1.3f}) {
      // The last pole has no wires going on from it: 13 poles carry 12 spans.
      if (x < kLast) {
        // Two straight rods through a point 0.9 lower stand for the curve of a hanging wire.
        const Vec3 sag{x + kSpan / 2, 8.8f, z};
        s.detail.SetColor(kCharcoal).Rod({x, 9.7f, z}, sag, 0.035f, 3);
        s.detail.Rod(sag, {x + kSpan, 9.7f, z}, 0.035f, 3);
      }
    }
  }
}

/// A natural bridge over the highway.
void AddRockArch(Scenery& s, Vec3 center) {
  std::vector<Path> sections;
  // The arc begins and ends past the horizontal, at -12 and 192 degrees, so both feet of the arch
  // are buried.
  for (const Vec2& point : ArcOutline({}, {27, 24}, -12, 192, 11)) {
    // The outline's x becomes z, so the arch spans the highway from side to side.
    const Vec3 middle{0, point.y, point.x};
    const Vec3 out = glm::normalize(middle);
    // Thick at the feet and slender above: 7.5 at the ground, about 3.4 at the top, 24 up.
    const float girth = 7.5f - point.y * 0.17f;
    Path& section = sections.emplace_back();
    // Each section has six corners in the same order, so that the loft can join them one to one.
    for (float turn = 0; turn < 360; turn += 60) {
      const Vec2 around = Bearing(turn) * girth * s.rng.Range(0.85f, 1.15f);
      section.push_back(center + middle + out * around.x + kRight * around.y);
    }
  }
  s.bulk.SetColor(kMesa).Loft(sections, {.closed = true});
  // Uses the same sections again, since new random ones would give `surface` a shape other than
  // the visible rock.
  s.surface.Loft(sections, {.closed = true});
}

void AddHoop(Scenery& s, Vec3 center, float yaw, float radius, Color color) {
  // Pitched by 90 degrees, the ring stands upright, and `yaw` then turns it to the direction of
  // flight.
  const auto place = s.lamps.At(center, Euler(90, yaw, 0));
  s.lamps.SetColor(color).Torus({}, radius, 0.45f, 20, 4);
}

void AddGravityZone(Scenery& s, GameObject& root) {
  const Vec3 floor = kGravityField.Center();
  const Vec3 center = floor + kUp * (kZoneFloor + kZoneSize.y / 2);
  AddZone(root, "interactiveTrigger", center, kZoneSize)
      .Add<world::InteractiveTrigger>()
      .activeMap = world::ActiveMap::gravity;
  MeshBuilder veil;
  // The veil is the very box of the trigger, so players see where the zone begins. Both take their
  // size from kZoneSize and have to stay equal.
  veil.SetColor(kViolet.WithAlpha(0.35f)).Box(center, kZoneSize);
  root.AddChild("Veil").Add<MeshRenderer>(veil.Build(), Resources::Load<Material>(kGlowMaterial));

  // All five restart zones below share this one place, on the ground and outside the zone.
  const std::vector<Ref<Transform>> places{
      s.Object("RestartPosition", floor + Vec3(-40, 0, 65), 90).transform()};
  // A lid from 76.5 to 86.5, 10 m above the zone's top and wider than the zone on all sides.
  AddRestartZone(root, center + kUp * (kZoneSize.y / 2 + 15), {130, 10, 130}, places);
  // Each quarter turn adds one wall of restart zones, one corner post and one top edge.
  for (float yaw = 0; yaw < 360; yaw += 90) {
    const Quat turn = Euler(0, yaw, 0);
    // The wall spans heights 45 to 85, so it meets the lid and closes the space above
    // kHighestExit. A car that leaves lower passes underneath and simply lands. Turning the size
    // swaps its x and z and can make them negative, hence the abs.
    AddRestartZone(root, floor + turn * Vec3(0, kHighestExit + 20, 60),
                   glm::abs(turn * Vec3(130, 40, 10)), places);
    const auto place = s.At(floor, yaw);
    const float half = kZoneSize.x / 2;
    s.SolidBlock({half, 0, half}, {2.4f, kZoneFloor + kZoneSize.y, 2.4f}, kNavy);
    for (float y = kZoneFloor; y <= kZoneFloor + kZoneSize.y; y += kZoneSize.y / 4) {
      s.lamps.SetColor(kPink).Box({half, y, half}, {3, 1.2f, 3});
    }
    s.lamps.SetColor(kAzure).Box({0, kZoneFloor + kZoneSize.y, half}, {kZoneSize.x, 0.8f, 0.8f});
  }
  for (int rock = 0; rock < 16; ++rock) {
    // The rocks reach at most 27 from the centre and 3 more by their radius, which keeps them
    // within the zone's 35 to each side. The lower limit of -0.4 holds them well above the ramps.
    // The offset also serves as a rotation, to tilt each rock differently.
    const Vec3 offset{s.rng.Range(-1, 1), s.rng.Range(-0.4f, 1), s.rng.Range(-1, 1)};
    const auto place = s.bulk.At(center + offset * 27.0f, Euler(offset * 400.0f));
    s.bulk.SetColor(kMesa).Sphere({}, s.rng.Range(1, 3), 5);
  }
  for (const float radius : {12.0f, 22.0f, 32.0f}) {
    s.markings.SetColor(kPink).Lathe(floor, {{radius + 0.8f, 0}, {radius, 0}}, 32);
  }
  AddSignboard(s, {{1013, 0, -20}, 130}, "ZERO GRAVITY", kViolet);
}

void AddExplosives(GameObject& root) {
  // The offsets are measured from the park's lowest corner, so the props move with it.
  const Vec3 corner = Raised(kStuntPark.Min());
  for (float i = 0; i < 6; ++i) {
    Instantiate("Props/Tnt", corner + Vec3(30 + i * 22, 0, 178), {}, root);
  }
  for (const Vec3 offset : {Vec3(205, 0, 172), Vec3(215, 0, 20), Vec3(14, 0, 150)}) {
    Instantiate("Props/BigTnt", corner + offset, {}, root);
  }
}

}  // namespace

std::vector<Jump> DesertJumps() {
  // The order matters, as BuildDesert gives the ramps their colours by index. Those in the field
  // head for its middle: the first has its foot at -58 and is 26 long, so its lip is at -32,
  // inside the zone's edge at -35 and, at a height of 6, half a metre below its floor.
  const Vec3 park = kStuntPark.Center();
  const Vec3 field = kGravityField.Center();
  return {
      {{park + Vec3(-60, 0, -60), 90}, {12, 4, 22}},
      {{park + Vec3(-65, 0, -15), 90}, {14, 9, 42}},
      {{park + Vec3(70, 0, 25), -90}, {14, 14, 56}},
      {{park + Vec3(60, 0, 60), -90}, {10, 2.5f, 16}},
      {{park + Vec3(100, 0, -42), 0}, {10, 5, 26}},
      {{field + Vec3(-58, 0, 0), 90}, kZoneRamp},
      {{field + Vec3(-18, 0, 56), 180}, kZoneRamp},
      {{field + Vec3(58, 0, 18), -90}, kZoneRamp},
  };
}

void BuildDesert(GameObject& root) {
  // One colour for each entry of DesertJumps. The lookup with `at` throws if there are more jumps
  // than colours.
  constexpr std::array kRampColors{kAzure, kOrange, kScarlet, kLime,
                                   kTeal,  kViolet, kViolet,  kViolet};
  Scenery s(root, 13);
  Scatter(s.rng, {{900, 0}, {880, 800}}, 25, [&s](Vec3 point) {
    // The second chance applies to what the first leaves: about 42 in 100 are cacti, 26 boulders
    // and 32 bushes.
    if (s.rng.Chance(0.42f)) {
      AddCactus(s, point, s.rng.Range(3.5f, 7));
    } else if (s.rng.Chance(0.45f)) {
      AddBoulder(s, point, s.rng.Range(1, 3.2f), kTerracotta);
    } else {
      s.detail.SetColor(Color::Hex(0x9aa34e)).Lathe(point, {{0.5f, 0}, {1.1f, 0.6f}, {0, 1.1f}}, 5);
    }
  });
  AddPowerLine(s);
  AddRockArch(s, {800, 0, 0});
  const std::vector<Jump> jumps = DesertJumps();
  for (std::size_t i = 0; i < jumps.size(); ++i) {
    const Jump& jump = jumps[i];
    const Pose foot = jump.site.GetPose();
    AddRamp(s, jump.site, jump.size, kRampColors.at(i));
    // 9 m past the lip and 4.5 above it, along the ramp's own direction, so that the car's path
    // goes through the hoop.
    AddHoop(s, jump.Lip() + foot.rotation * Vec3(0, 4.5f, 9), jump.site.yaw, 7, kSunflower);
    // The booster lies kBoosterRunUp before the foot and points up the ramp.
    Instantiate("Props/Booster", foot.position - foot.rotation * kForward * kBoosterRunUp,
                foot.rotation, root);
  }
  AddGravityZone(s, root);
  AddExplosives(root);
  AddSignboard(s, {{1013, 0, 24}, 50}, "STUNT PARK", kScarlet);
  // Comes last, after all the helpers that still add shapes to `s`.
  s.Finish();
}

}  // namespace content::map
