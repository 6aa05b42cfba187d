/*
 * Builds the backdrop of the story: the forecourt with its road, the garage among trees, and a bay
 * with a bridge, a city and hills. The shape functions add to one shared MeshBuilder, and Place
 * makes an object of the result, so the order of calls decides which object a shape belongs to.
 * One random generator with a fixed seed serves the trees and then the bay, so the set is the same
 * on every run, but an extra draw early on changes all that comes after it.
 */
#include "content/scenes/intro_set.h"

#include <array>

#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "platform/outdoors/sky.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/world_text.h"

namespace content {
namespace {

using namespace palette;

constexpr float kSeaLevel = -26;
constexpr float kBrow = 14;    ///< The z at which the hill falls away.
constexpr float kShore = 300;  ///< The z of the city's waterfront.

/// The middle of the garage's front, which faces the afternoon sun.
Pose GarageFront() {
  // Both the garage and its sign are placed from this pose, so moving it moves them together. In
  // its own space the front wall is at z 0 and the building reaches back to -8.
  return {{6.5f, 0, -4}, Euler(0, -80, 0)};
}

MeshRenderer& Place(const char* name, MeshBuilder& b) {
  return GameObject::Create(name).Add<MeshRenderer>(b.Build(), MakeMaterial(Shading::kLit));
}

void Tree(MeshBuilder& b, Vec3 base, Rng& rng) {
  // The placement holds for as long as `place` lives, so the variable is needed although nothing
  // reads it.
  const auto place = b.At(base, Euler(0, rng.Range(0, 360), 0), Vec3(rng.Range(0.8f, 1.3f)));
  b.SetColor(kBark).Cone({}, 0.24f, 2.4f, 6, 0.16f);
  if (rng.Chance(0.5f)) {
    b.SetColor(kPine.Shaded(rng.Range(1, 1.3f))).Cone({0, 1.4f, 0}, 1.9f, 3.2f, 7);
    b.Cone({0, 3.2f, 0}, 1.4f, 3.2f, 7);
  } else {
    b.SetColor(kLeaf.Shaded(rng.Range(0.9f, 1.25f))).Sphere({0, 3.6f, 0}, 1.8f, 7);
    b.Sphere({1.1f, 2.9f, 0.3f}, 1.2f, 6).Sphere({-1, 3, -0.5f}, 1.1f, 6);
  }
}

void Forecourt(MeshBuilder& b) {
  // The hill rises from the sea to -0.06, just under the asphalt at -0.02, so the two surfaces do
  // not flicker. Its top is 180 deep around z -76 and so ends at 14, which is kBrow.
  b.SetColor(kGrass).Taper({0, kSeaLevel, kBrow - 90}, {330, 290}, {220, 180}, -kSeaLevel - 0.06f);
  b.SetColor(kAsphalt).Floor({0, -0.02f, -3}, {26, 26}).Floor({0, -0.02f, 12}, {8, 4});
  // The road runs on over the brow, and across the bay.
  b.Ribbon({{0, -0.02f, kBrow}, {0, kSeaLevel + 8, kBrow + 42}, {0, kSeaLevel + 8, kShore}}, 8);
  b.SetColor(kChalk).Mirrored([&] { b.Floor({1.9f, 0, 0}, {0.12f, 5.6f}); });
  for (float z = 6; z < kBrow - 1; z += 2.6f) {
    b.Floor({0, 0, z}, {0.16f, 1.3f});
  }
  b.Mirrored([&] {
    for (int i = 0; i < 26; ++i) {
      const float along = static_cast<float>(i);
      b.SetColor(i % 2 == 0 ? kOrange : kChalk);
      // 26 blocks of length 1 run from z -16 to 10, the full depth of the asphalt.
      b.Block({13, -0.05f, along - 15.5f}, {0.35f, 0.2f, 1});
      // 26 blocks of 0.346 make about 9, from the road's edge at x 4 to the corner at 13.
      b.Block({4.17f + along * 0.346f, -0.05f, 10}, {0.346f, 0.2f, 0.35f});
    }
    b.SetColor(kSilver).Beam({4.6f, 0.65f, kBrow - 1}, {40, 0.65f, kBrow - 1}, {0.08f, 0.28f});
    for (float x = 5; x < 40; x += 3) {
      b.SetColor(kSteel).Block({x, -0.05f, kBrow - 0.9f}, {0.12f, 0.8f, 0.12f});
    }
  });
}

void Garage(MeshBuilder& b) {
  const auto place = b.At(GarageFront().position, GarageFront().rotation);
  b.SetColor(kCream).Block({0, 0, -4}, {17, 4.2f, 8});
  b.SetColor(kBrick).Block({0, 0, -4}, {17.1f, 0.9f, 8.1f});
  b.SetColor(kNavy).Box({0, 4.75f, -3.8f}, {17.6f, 1.5f, 8.9f});
  b.SetColor(kOrange).Box({0, 3.95f, -3.7f}, {17.8f, 0.16f, 9.3f});
  for (const float x : {-1.6f, 4.2f}) {
    b.SetColor(kCharcoal).Block({x, 0, 0}, {4.9f, 3.5f, 0.16f});
    for (int slat = 0; slat < 8; ++slat) {
      b.SetColor(slat == 5 ? kInk : Lerp(kSlate, kCobalt, 0.45f));
      b.Box({x, 0.22f + 0.41f * static_cast<float>(slat), 0.08f}, {4.5f, 0.37f, 0.1f});
    }
  }
  b.SetColor(kNavy)
      .Block({-5.3f, 0, 0}, {1.2f, 2.3f, 0.2f})
      .Box({-7.2f, 2, 0}, {1.9f, 1.4f, 0.16f});
  b.SetColor(kGlass).Box({-5.3f, 1.6f, 0.06f}, {0.8f, 1, 0.12f});
  b.Box({-7.2f, 2, 0.05f}, {1.7f, 1.2f, 0.12f});

  for (const Vec3& stack : {Vec3(1.3f, 4, 0.7f), Vec3(7.4f, 3, 0.8f), Vec3(8.2f, 5, 1.2f)}) {
    // Here stack.y is the number of tyres, not a height; x and z are the place.
    for (float tyre = 0; tyre < stack.y; ++tyre) {
      b.SetColor(kRubber).Torus({stack.x, 0.12f + 0.23f * tyre, stack.z}, 0.27f, 0.12f, 10, 6);
    }
  }
  b.SetColor(kCobalt).Cylinder({-7.9f, 0, 0.7f}, 0.32f, 0.95f);
  b.SetColor(kScarlet).Cylinder({-7.2f, 0, 0.9f}, 0.32f, 0.95f);
  for (const float x : {6.2f, 7.2f, 8.2f}) {
    b.SetColor(kOrange)
        .Block({x, 0, 3.6f}, {0.4f, 0.04f, 0.4f})
        .Cone({x, 0, 3.6f}, 0.17f, 0.65f, 8);
    // The white band is a little wider than the cone it goes round: at 0.28 up the cone has a
    // radius of about 0.097, and the band 0.104.
    b.SetColor(kChalk).Cone({x, 0.28f, 3.6f}, 0.104f, 0.13f, 8, 0.07f);
  }
}

void Sign() {
  GameObject& sign = GameObject::Create("Sign");
  const Pose front = GarageFront();
  // The fascia is centred 4.75 up and its front is at z 0.65, so the letters stand 0.03 clear of
  // it. The half turn makes them read from outside.
  sign.transform().SetPose(front.position + front.rotation * Vec3(0, 4.75f, 0.68f),
                           front.rotation * Euler(0, 180, 0));
  auto& lettering = sign.Add<WorldText>();
  lettering.size = 1.25f;
  lettering.SetText("KERBLINE GARAGE");
}

void Tower(MeshBuilder& b, Vec3 base, float height, Rng& rng) {
  constexpr std::array kWalls{kChalk, kCream, kSilver, kTerracotta, kAzure, kTeal, kSlate, kBrick};
  constexpr float kStorey = 7;
  const Color wall = Lerp(rng.Pick(kWalls), kChalk, 0.2f);
  const Vec2 plan{rng.Range(16, 26), rng.Range(16, 26)};
  const auto place = b.At(base, Euler(0, 24, 0));
  b.SetColor(wall).Block({}, {plan.x, height, plan.y});
  b.SetColor(wall.Shaded(0.85f))
      .Block({0, height, 0}, {plan.x * 0.6f, height * 0.08f, plan.y * 0.6f});
  if (height > 95) {
    b.SetColor(kChalk).Cone({0, height, 0}, 1.4f, height * 0.32f, 4);
  }
  b.SetColor(Lerp(kGlass, wall, 0.2f));
  // Side 2 gets no windows: it is the back, turned away from the garage.
  for (const int side : {0, 1, 3}) {
    const auto facing = b.At({}, Euler(0, 90.0f * static_cast<float>(side), 0));
    // On the two flanks, width and depth change places. With a plan of 16 by 26, a flank is 26
    // wide and lies 8 from the middle.
    const Vec2 face = side == 0 ? plan : Vec2(plan.y, plan.x);
    for (float y = kStorey; y < height - 3; y += kStorey) {
      b.Panel({0, y, -face.y / 2 - 0.3f}, {face.x - 4, 3.2f});
    }
  }
}

void Bridge(MeshBuilder& b) {
  constexpr float kDeck = kSeaLevel + 8;
  constexpr float kMast = 30;
  b.Mirrored([&] {
    b.SetColor(kChalk).Beam({4.2f, kDeck, kBrow + 42}, {4.2f, kDeck, kShore}, {0.6f, 1.6f});
    for (const float z : {130.0f, 230.0f}) {
      b.SetColor(kChalk).Block({5, kSeaLevel, z}, {1.5f, kMast + 8, 2});
      b.Box({2.5f, kDeck + kMast - 3, z}, {5, 1.6f, 1.6f});
      for (const float reach : {-45.0f, -25.0f, 25.0f, 45.0f}) {
        b.SetColor(kChalk).Rod({5, kDeck + kMast - 1, z}, {4.2f, kDeck, z + reach}, 0.16f, 4);
      }
    }
  });
}

void Bay(MeshBuilder& b, Rng& rng) {
  b.SetColor(kWater).Floor({0, kSeaLevel, 0}, Vec2(4000));
  b.SetColor(kPavement).Block({0, kSeaLevel, kShore + 110}, {760, 3, 220});
  b.SetColor(kGrass).Block({0, kSeaLevel, kShore + 420}, {2400, 2, 800});
  for (float row = 0; row < 4; ++row) {
    for (float x = -340; x < 340; x += rng.Range(30, 42)) {
      // Falls from 1 at the centre to about 0.03 at x 340, so the tall towers gather in the
      // middle. The rows further back add more height and show over those in front.
      const float downtown = std::exp(-x * x / 32000);
      const float height = rng.Range(16, 34) + downtown * (row + 0.6f) * rng.Range(10, 34);
      // Leaves a gap in the front row, where the road comes off the bridge.
      if (row > 0 || std::abs(x) > 20) {
        Tower(b, {x, kSeaLevel + 3, kShore + 28 + row * 46}, height, rng);
      }
    }
  }
  for (float yaw = 0; yaw < 360; yaw += 14) {
    const Vec3 foot = Euler(0, yaw, 0) * Vec3(0, kSeaLevel, rng.Range(820, 980));
    b.SetColor(Lerp(kPine, kRock, rng.Value()))
        .Cone(foot, rng.Range(200, 300), rng.Range(90, 190), 7);
  }
  Bridge(b);
}

}  // namespace

void BuildIntroSet() {
  auto& sky = GameObject::Create("Sky").Add<Sky>();
  sky.hour = 17.4f;
  sky.dayLengthMinutes = 0;
  Environment::Current().shadowDistance = 35;

  Rng rng(5);
  MeshBuilder b;
  b.Faceted();
  Forecourt(b);
  Place("Forecourt", b).castShadows = false;
  Garage(b);
  // The trees stand in an arc round the sides and the back. The directions from 300 through 0 to
  // 62 degrees stay open, which keeps the view over the bay clear.
  for (float yaw = 62; yaw < 300; yaw += 5.5f) {
    Tree(b, Euler(0, yaw, 0) * Vec3(0, -0.1f, rng.Range(26, 40)) - kForward * 6.0f, rng);
  }
  Place("Garage", b);
  Sign();
  Bay(b, rng);
  MeshRenderer& bay = Place("Bay", b);
  // The city starts at z 300, far past the shadow distance of 35, so shadows there would not be
  // seen.
  bay.castShadows = false;
  bay.receiveShadows = false;
}

}  // namespace content
