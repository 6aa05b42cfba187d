/*
 * Draws the vinyls from a table in which each entry pairs a family and a name with a function that
 * paints on a 4 by 2 sheet. RegisterVinyls registers two textures for each entry, a transparent
 * layer for the car and a small picture on grey, and both run the same drawing function through a
 * different view. Shapes may run past the sheet's edges, where they are cut off. Random designs
 * use fixed seeds, so both textures show the same pattern.
 */
#include "content/cars/vinyls.h"

#include "content/shapes/noise.h"
#include "content/shapes/outlines.h"
#include "content/shapes/painter.h"
#include "content/shapes/palette.h"
#include "platform/math/rng.h"

namespace content {
namespace {

using namespace palette;

// Designs are drawn 4 long and 2 wide, which is roughly metres on the car: x runs from the tail to
// the nose, and y from the centre line over the shoulder, at 1, down to the sill.
constexpr Vec2 kSheet{4, 2};
// Heights are half the widths, like the sheet, so that pixels stay square: 512 by 256 gives 128
// pixels to a metre.
constexpr int kVinylWidth = 512;
constexpr int kPictureWidth = 192;

void Band(Painter& painter, float from, float to, const Brush& brush) {
  // Runs a metre past both ends of the sheet, so that no end of the band shows.
  painter.Rect({-1, from}, {5, to}, brush);
}

/// A band that crosses the whole car, leaning back by `lean`.
void Sash(Painter& painter, float x, float width, float lean, const Brush& brush) {
  painter.Polygon({{x, 0}, {x + width, 0}, {x + width + lean, 2}, {x + lean, 2}}, brush);
}

/// Tongues that lick back from the nose.
void Flames(Painter& painter, float reach, const Brush& brush) {
  constexpr int kTongues = 8;
  constexpr int kSteps = 12;
  constexpr float kRoot = 3.2f;
  constexpr float kPitch = 2.0f / kTongues;
  // The fixed seed gives the same tongues at each call. Vinyl "102" relies on this to lay shorter
  // flames exactly inside longer ones.
  Rng rng(3);
  painter.Rect({kRoot - 0.02f, -1}, {5, 3}, brush);
  for (int tongue = 0; tongue < kTongues; ++tongue) {
    // The first four tongues lie above the shoulder and are half as long. With a reach of 2 they
    // measure 0.6 to 1, and the others 1.2 to 2.
    const float length = reach * rng.Range(0.6f, 1) * (tongue < kTongues / 2 ? 0.5f : 1);
    // One edge fills the outline from the front and the other from the back, so the points run
    // around the tongue. Both edges meet at the tip, in entries 12 and 13.
    Outline outline(2 * kSteps + 2);
    for (int i = 0; i <= kSteps; ++i) {
      const float t = 1.0f * i / kSteps;
      const Vec2 spine(kRoot - length * t, kPitch * (tongue + 0.5f) + 0.07f * t * std::sin(t * 8));
      // Tongues touch at the root, where the half height is 0.125, and part quickly as the factor
      // falls to 0.75 within the first sixth. At step 2 the half height is 0.125 * 10/12 * 0.75 =
      // 0.078.
      const Vec2 half(0, kPitch / 2 * (1 - t) * Mix(1.0f, 0.75f, Clamp01(t * 6)));
      outline[i] = spine + half;
      outline[2 * kSteps + 1 - i] = spine - half;
    }
    painter.Polygon(outline, brush);
  }
}

void Chequers(Painter& painter) {
  constexpr float kSquare = 0.14f;
  for (int column = 0; column < 20; ++column) {
    for (int row = column % 2; row < 4; row += 2) {
      const Vec2 center(0.3f + column * kSquare, 1.2f + row * kSquare);
      // Squares shrink towards the nose, to a fifth at column 19. The share is negative before
      // column 8, so full squares there depend on Lerp holding it at 0.
      const Vec2 half(kSquare / 2 * Lerp(1, 0.2f, (column - 8) / 11.0f));
      painter.Rect(center - half, center + half, kWhite);
    }
  }
}

/// Calls `draw` at scattered places, with a colour for each.
void Scatter(int count, const std::vector<Color>& colors,
             const std::function<void(Vec2 at, Color color, Rng& rng)>& draw) {
  // The count is also the seed, so changing it moves the whole pattern and does not just add to
  // it.
  Rng rng(count);
  for (int i = 0; i < count; ++i) {
    // Braces fix the order in which x and y are drawn from the generator. Parentheses would leave
    // it to the compiler.
    const Vec2 at{rng.Range(0, kSheet.x), rng.Range(0, kSheet.y)};
    draw(at, rng.Pick(colors), rng);
  }
}

void Shards(Painter& painter, int count, const std::vector<Color>& colors) {
  Scatter(count, colors, [&](Vec2 at, Color color, Rng& rng) {
    const float angle = rng.Range(0, 360);
    painter.Polygon({at + Bearing(angle) * 0.45f, at + Bearing(angle + 140) * 0.25f,
                     at + Bearing(angle + 230) * 0.3f},
                    color);
  });
}

/// Blotches of each later colour over the first. `stretch` is their frequency along and across the
/// car, and `block` makes them of squares that many metres wide.
void Blotches(Painter& painter, std::array<Color, 4> colors, Vec2 stretch = Vec2(3.4f),
              float block = 0) {
  painter.Fill([&](Vec2 at) {
    // Snapping comes before stretching, so a whole block samples a single point of the noise.
    // Blocks of 0.0625 are 8 pixels wide on the car's sheet and 3 in the picture.
    const Vec2 point = (block > 0 ? glm::floor(at / block) * block : at) * stretch;
    // Broad noise below 0.41 gives the second colour, above 0.58 the third, and the first lies
    // between. The factor 70 makes each edge a blend only 1/70 of the noise's range wide, which
    // keeps it crisp but not jagged.
    const float broad = FractalNoise(point, 2, 5);
    const Color ground =
        Lerp(Lerp(colors[1], colors[0], (broad - 0.41f) * 70), colors[2], (broad - 0.58f) * 70);
    return Lerp(ground, colors[3], (Noise(point * 1.4f, 9) - 0.7f) * 50);
  });
}

constexpr std::array<Color, 4> Shades(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                      std::uint32_t d) {
  // In the order that Blotches expects: the middle tone, the low one, the high one and the spots
  // on top.
  return {Color::Hex(a), Color::Hex(b), Color::Hex(c), Color::Hex(d)};
}

struct Vinyl {
  std::string_view family;
  // Must be unique across families, because the path of the picture leaves the family out.
  const char* name;
  void (*draw)(Painter&);
};

// Plain vinyls are white, so that the player's colour tints them fully.
constexpr Vinyl kVinyls[] = {
    {"Plain", "000", [](Painter&) {}},
    {"Plain", "001",
     [](Painter& p) {
       Band(p, 0.04f, 0.27f, kWhite);
       Band(p, 0.3f, 0.32f, kWhite);
     }},
    {"Plain", "002",
     [](Painter& p) {
       Band(p, -1, 0.22f, kWhite);
       Band(p, 1.62f, 1.72f, kWhite);
       Band(p, 1.75f, 1.78f, kWhite);
     }},
    {"Plain", "003", Chequers},
    {"Plain", "004", [](Painter& p) { Flames(p, 2, kWhite); }},
    {"Plain", "005",
     [](Painter& p) {
       for (int i = 0; i < 5; ++i) {
         Sash(p, 0.3f + 0.28f * i, 0.22f - 0.045f * i, 0.7f, kWhite);
       }
     }},
    {"Plain", "006",
     [](Painter& p) {
       p.Polygon({{3.3f, 1.15f},
                  {2, 1.2f},
                  {2.15f, 1.36f},
                  {0.5f, 1.12f},
                  {1.75f, 1.68f},
                  {1.7f, 1.5f},
                  {2.6f, 1.62f},
                  {2.4f, 1.38f}},
                 kWhite);
       p.Polygon({{3.6f, 0}, {2.5f, 0}, {2.5f, 0.5f}}, kWhite);
     }},
    {"Plain", "007",
     [](Painter& p) {
       p.Ring({2.05f, 1.45f}, 0.29f, 0.045f, kWhite)
           .Polygon(StarOutline({2.05f, 1.45f}, -0.25f, -0.1f, 5), kWhite);
       // The bars stop short of the ring, whose outer edge reaches from 1.7375 to 2.3625.
       p.Rect({-1, 1.2f}, {1.7f, 1.3f}, kWhite).Rect({2.4f, 1.2f}, {5, 1.3f}, kWhite);
       Band(p, 0.42f, 0.5f, kWhite);
     }},

    {"Colorful", "101",
     [](Painter& p) {
       float offset = 0;
       for (const Color color : {kCream, kTeal, kPink}) {
         Band(p, offset, offset + 0.1f, color);
         Band(p, 1.45f + offset, 1.55f + offset, color);
         offset += 0.1f;
       }
     }},
    {"Colorful", "102",
     [](Painter& p) {
       Flames(p, 2.3f, kScarlet);
       Flames(p, 1.6f, Brush::Linear({3.6f, 0}, kSunflower, {2, 0}, kOrange));
     }},
    {"Colorful", "103",
     [](Painter& p) {
       p.Fill(Brush::Linear({0.6f, 0}, kViolet, {2.4f, 0}, kPink))
           .Fill(Brush::Linear({2, 0}, kAmber.WithAlpha(0), {3.6f, 0}, kAmber));
     }},
    {"Colorful", "104",
     [](Painter& p) {
       Shards(p, 70, {kTeal, kPink, kInk, kChalk});
     }},
    {"Colorful", "105",
     [](Painter& p) {
       float x = 0.5f;
       for (const Color color : {kViolet, kCobalt, kTeal, kLime, kSunflower, kOrange, kScarlet}) {
         Sash(p, x, 0.17f, 0.9f, color);
         // The step is 0.01 less than a sash's width, so neighbours overlap and leave no gap.
         x += 0.16f;
       }
     }},
    {"Colorful", "106",
     [](Painter& p) {
       Scatter(
           110, {kSunflower, kPink, kAzure, kLime, kChalk},
           [&](Vec2 at, Color color, Rng& rng) { p.Circle(at, rng.Range(0.03f, 0.13f), color); });
     }},
    {"Colorful", "107",
     [](Painter& p) {
       p.Fill(kInk);
       Scatter(44, {kTeal, kPink, kAzure}, [&](Vec2 at, Color color, Rng&) {
         p.Polyline({at, at + Vec2(0.4f, 0), at + Vec2(0.55f, 0.15f), at + Vec2(0.8f, 0.15f)},
                    0.022f, color)
             .Circle(at, 0.035f, color);
       });
     }},
    {"Colorful", "108",
     [](Painter& p) {
       float level = 1.05f;
       for (const Color color : {kChalk, kAzure, kCobalt, kNavy}) {
         const auto above = [level](Vec2 at) {
           return level + 0.1f * std::sin(at.x * 5 + level * 7) - at.y;
         };
         // The function is negative below the wave, and that is the part that gets the colour.
         // Each later colour starts 0.18 lower and covers the rest, which leaves a strip of the
         // one before.
         p.Shape({}, kSheet, above, color);
         level += 0.18f;
       }
     }},

    {"Camouflage", "201",
     [](Painter& p) { Blotches(p, Shades(0x5f7038, 0x35462a, 0x9a8a55, 0x1f2419)); }},
    {"Camouflage", "202",
     [](Painter& p) { Blotches(p, Shades(0xd9bd86, 0xb08a55, 0xefe0b8, 0x7a5636)); }},
    {"Camouflage", "203",
     [](Painter& p) { Blotches(p, Shades(0xeef2f5, 0xaab6c2, 0xd0d9e2, 0x56616e)); }},
    {"Camouflage", "204",
     [](Painter& p) {
       Blotches(p, Shades(0x6d7480, 0x3a3f49, 0xb4bac4, 0x191b20), Vec2(4), 0.0625f);
     }},
    {"Camouflage", "205",
     [](Painter& p) {
       Blotches(p, Shades(0x2b63b0, 0x16305e, 0x74aee6, 0x0d1830), Vec2(4), 0.0625f);
     }},
    {"Camouflage", "206",
     [](Painter& p) {
       // A high frequency along the car and a low one across it draw the blotches out into upright
       // stripes.
       Blotches(p, Shades(0xf08a1d, 0x17140f, 0xf7b04a, 0x17140f), {8, 1.6f});
     }},
    {"Camouflage", "207",
     [](Painter& p) {
       Blotches(p, Shades(0xb81f28, 0x1a1a1e, 0x666a72, 0xe8e8e8), {2, 5});
     }},
    {"Camouflage", "208",
     [](Painter& p) {
       Shards(p.Fill(kSlate), 130, {kInk, kChalk, kSteel, kCharcoal});
     }},
};

}  // namespace

std::vector<std::string> VinylNames(std::string_view family) {
  std::vector<std::string> names;
  for (const Vinyl& vinyl : kVinyls) {
    if (vinyl.family == family) {
      names.emplace_back(vinyl.name);
    }
  }
  // An unknown family gives an empty list.
  return names;
}

TexturePtr VinylPicture(std::string_view name) {
  return Resources::Load<Texture>(fmt::format("CarPictures/Vinyls/{}", name));
}

void RegisterVinyls() {
  for (const Vinyl& vinyl : kVinyls) {
    // The reference outlives this loop, since the table is static. The painting waits until the
    // asset is built.
    Resources::AddAsset(fmt::format("Vinyls/{}/{}", vinyl.family, vinyl.name), [&vinyl] {
      // The clear ground is white and not black, so that soft edges do not darken where they blend
      // into it.
      Painter painter(kVinylWidth, kVinylWidth / 2, kWhite.WithAlpha(0));
      vinyl.draw(painter.SetView({}, kSheet));
      return painter.Finish(false);
    });
    Resources::AddAsset(fmt::format("CarPictures/Vinyls/{}", vinyl.name), [&vinyl] {
      Painter painter(kPictureWidth, kPictureWidth / 2, kSlate);
      // This view swaps the ends of y, so the centre line lies at the opposite edge from the sheet
      // above.
      vinyl.draw(painter.SetView({0, kSheet.y}, {kSheet.x, 0}));
      return painter.Finish(false);
    });
  }
}

}  // namespace content
