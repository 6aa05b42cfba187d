// The port: warehouses, container stacks, cranes and a ship at the quay.
#include "content/world/city/city.h"
#include "content/world/kit/furniture.h"

namespace content::map {
namespace {

constexpr Vec3 kContainer{12, 2.7f, 2.6f};
constexpr std::array kContainerColors{kScarlet, kCobalt, kAmber, kTeal, kEmerald, kOrange, kChalk};

// `base` is the foot of the first row, not the middle of the stack. Further rows follow along
// kForward, 0.15 apart, and each draws its own height.
void AddStack(Scenery& s, Vec3 base, int rows, int mostTiers) {
  for (int row = 0; row < rows; ++row) {
    const Vec3 foot = base + kForward * (static_cast<float>(row) * (kContainer.z + 0.15f));
    const int tiers = s.rng.Int(1, mostTiers + 1);
    for (int tier = 0; tier < tiers; ++tier) {
      const Vec3 floor = foot + kUp * (static_cast<float>(tier) * kContainer.y);
      const Color color = s.rng.Pick(kContainerColors);
      s.bulk.SetColor(color).Block(floor, kContainer);
      // Only the long faces of the outer rows get ribs, as those between rows can hardly be seen.
      // A stack of one row gets them on its -z side alone.
      if (row == 0 || row == rows - 1) {
        // Turns the detail builder alone, so that the same ribs serve both faces. `s.bulk` keeps
        // its place.
        const auto face = s.detail.At(floor, Euler(0, row == 0 ? 0 : 180, 0));
        s.detail.SetColor(color.Shaded(0.78f));
        for (float x = -5; x <= 5; x += 2) {
          s.detail.Panel({x, kContainer.y / 2, -kContainer.z / 2 - 0.04f}, {0.7f, 2.2f});
        }
      }
    }
    // One obstacle covers all the containers of a row, so its height follows `tiers`.
    s.Obstacle(foot, kContainer * Vec3(1, tiers, 1));
  }
}

void AddWarehouse(Scenery& s, Vec3 base, Color color) {
  constexpr Vec3 kSize{52, 10, 44};
  s.SolidBlock(base, kSize, color);
  // The top has no width but the full depth, which makes a gabled roof with its ridge along z.
  s.bulk.SetColor(kSilver).Taper(base + kUp * kSize.y, OnPlan(kSize) + 1.5f, {0, kSize.z + 1.5f},
                                 6);
  for (const float x : {-16.0f, 0.0f, 16.0f}) {
    // Each block runs through the whole building and stands out 0.1 at both ends, so it shows as a
    // door on either side.
    s.bulk.SetColor(kCharcoal).Block(base + kRight * x, {9, 6.5f, kSize.z + 0.2f});
    s.lamps.SetColor(kLampLight).Block(base + Vec3(x, 7.6f, 0), {9, 0.9f, kSize.z + 0.2f});
  }
}

/// Its jib reaches towards -z.
void AddCrane(Scenery& s, Vec3 base) {
  constexpr float kHeight = 30;
  const auto place = s.At(base);
  for (const float x : {-7.0f, 7.0f}) {
    for (const float z : {-7.0f, 7.0f}) {
      s.SolidBlock({x, 0, z}, {1.3f, kHeight, 1.3f}, kScarlet);
    }
    s.bulk.Beam({x, 10, -7}, {x, kHeight, 7}, Vec2(0.8f)).Box({x, 10, 0}, {1, 1, 14});
    // Here the loop's x serves as a z, giving one cross beam at each end of the legs.
    s.bulk.Box({0, kHeight, x}, {15.3f, 1.6f, 1.4f});
    s.bulk.Beam({x, kHeight, -7}, {0, kHeight + 16, -4}, Vec2(0.8f));
  }
  // The jib reaches from z = -49 to 17, so both stays below, which end at -44 and 14, meet it.
  s.bulk.SetColor(kChalk).Box({0, kHeight + 1.6f, -16}, {3.4f, 1.8f, 66});
  s.bulk.Box({0, kHeight + 4.5f, 9}, {7, 4, 10});
  for (const float z : {-44.0f, 14.0f}) {
    s.bulk.Beam({0, kHeight + 16, -4}, {0, kHeight + 2, z}, Vec2(0.35f));
  }
  // The cable ends at 20, just inside the hanging container, whose top is at 20.35.
  s.bulk.SetColor(kCharcoal).Beam({0, kHeight, -28}, {0, 20, -28.1f}, Vec2(0.25f));
  s.bulk.SetColor(kAmber).Box({0, 19, -28}, kContainer);
  s.lamps.SetColor(kScarlet).Box({0, kHeight + 16.6f, -4}, Vec3(1));
}

// `center` lies at the waterline: the hull goes 4 down and 6 up, and the load stands on the deck
// at 6.
void AddShip(Scenery& s, Vec3 center) {
  const auto place = s.At(center);
  const Outline deck{{-70, -11}, {52, -11}, {78, 0}, {52, 11}, {-70, 11}};
  s.bulk.SetColor(kWine).Prism(deck, -4, 0);
  s.bulk.SetColor(kNavy).Prism(deck, 0, 6);
  // A box over the straight part of the hull, from x = -70 to 52. The pointed bow is outside it.
  s.Obstacle({-9, -4, 0}, {122, 10, 22});
  s.bulk.SetColor(kChalk).Block({-56, 6, 0}, {16, 15, 19}).Block({-54, 21, 0}, {10, 3.4f, 24});
  s.lamps.SetColor(kAzure).Block({-54, 22.2f, 0}, {10.2f, 1.2f, 24.2f});
  s.bulk.SetColor(kOrange).Cylinder({-62, 21, 0}, 2.2f, 7, 8);
  // Containers 12 long at steps of 13 leave gaps of 1. Six rows starting at -6.9 end at 6.85,
  // which centres them on the deck.
  for (float x = -36; x < 50; x += 13) {
    AddStack(s, {x, 6, -6.9f}, 6, 3);
  }
}

}  // namespace

GameObject& BuildPortConnection(GameObject& parent, float x) {
  GameObject& connection = parent.AddChild("PortConnection");
  Scenery s(connection, 14);
  // The lane starts at the outer edge of the last street and stops one street's width short of the
  // quay's edge.
  const Path lane{{x, 0, -kLastStreet * kBlockSize - kStreetWidth / 2},
                  {x, 0, kCityGround.Min().y + kStreetWidth}};
  s.markings.SetColor(kAsphalt).Ribbon(lane, kStreetWidth);
  s.Finish();
  // It starts inactive, so the caller has to keep the returned object and switch it on when the
  // port is hidden.
  connection.SetActive(false);
  return connection;
}

void BuildPort(GameObject& parent) {
  constexpr std::array kSheds{kBrick, kTeal, kCobalt, kCream};
  const float quay = kCityGround.Min().y;
  Scenery s(parent, 11);
  for (std::size_t shed = 0; shed < kSheds.size(); ++shed) {
    AddWarehouse(s, {-345 + static_cast<float>(shed) * 66, 0, -425}, kSheds[shed].Shaded(0.9f));
  }
  // Two stacks stand nearly end to end, 0.3 apart, and the next pair begins 42 further on, which
  // leaves aisles of 17.7 m to drive through.
  for (float x = 150; x < 370; x += 42) {
    for (const float z : {-440.0f, -480.0f}) {
      AddStack(s, {x, 0, z}, 4, 3);
      AddStack(s, {x + 12.3f, 0, z}, 4, 4);
    }
  }
  for (const float x : {170.0f, 230.0f, 290.0f}) {
    // The hook is 28 out from the crane, so from here the container hangs 16 m beyond the quay,
    // over the middle line of the first ship.
    AddCrane(s, {x, 0, quay + 12});
  }
  AddShip(s, {225, 0, quay - 16});
  AddShip(s, {-250, 0, quay - 120});
  for (const Site& ramp : kPortRamps) {
    AddRamp(s, ramp, kPortRampSize, kAmber);
    const auto place = s.At(ramp.position, ramp.yaw);
    // The first row stands 3 m past the ramp's end, in the ramp's own direction. With one tier it
    // is 2.7 high, below the lip at 3.6.
    AddStack(s, {0, 0, kPortRampSize.z + 3}, 3, 1);
  }
  // Lines of 20 m at steps of 24 leave gaps of 4 between them.
  for (float x = kCityGround.Min().x + 12; x < kCityGround.Max().x; x += 24) {
    s.SolidBlock({x, 0, quay + 0.8f}, {0.8f, 0.9f, 0.8f}, kCharcoal);
    s.markings.SetColor(kSunflower).Floor({x, 0, quay + 2.4f}, {20, 0.5f});
  }
  for (float x = -340; x < 360; x += 68) {
    AddStreetLamp(s, {x, 0, quay + 3}, 0);
    AddStreetLamp(s, {x, 0, -371}, 0);
  }
  AddSignboard(s, {{-135, 0, -374}, 180}, "HARBOUR", kCobalt);
  s.Finish();
}

}  // namespace content::map
