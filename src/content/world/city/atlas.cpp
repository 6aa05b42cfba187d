// Paints the windows. Walls are white, to take each building's colour; alpha marks what glows.
#include "content/world/city/buildings.h"

namespace content::map {
namespace {

constexpr int kCell = 64;  // Pixels to a window and its share of the wall.

/// A rectangle of a cell, in pixels.
struct Patch {
  int left;
  int bottom;
  int right;
  int top;
};

// A cell is painted in the order of these fields: the frame first, the panes over it, and the
// ledge last, so that it covers whatever it overlaps.
struct Style {
  Patch frame;
  float frameShade;
  std::vector<Patch> panes;
  Patch ledge;
  float ledgeShade;
};

// The rows follow the order of `Windows`, because PaintAtlas picks a row by the number of the
// atlas column. A new style needs its row in the same place.
const std::array<Style, kWindowStyles>& Styles() {
  static const std::array<Style, kWindowStyles> kStyles{{
      {{16, 13, 48, 55}, 1, {{19, 16, 31, 52}, {33, 16, 45, 52}}, {13, 10, 51, 13}, 0.6f},
      {{0, 20, 64, 54}, 0.45f, {{1, 22, 31, 52}, {33, 22, 63, 52}}, {0, 0, 64, 2}, 0.75f},
      {{0, 0, 64, 64}, 0.8f, {{2, 12, 31, 62}, {33, 12, 62, 62}}, {2, 0, 62, 10}, 0.5f},
      {{8, 6, 56, 54}, 0.62f, {{11, 22, 31, 51}, {33, 22, 53, 51}}, {5, 4, 59, 22}, 1},
  }};
  return kStyles;
}

// Right and top edges are exclusive, so a patch from 16 to 48 fills 32 pixels. The blend runs over
// the whole cell, not the patch: a pane from 16 to 52 starts a quarter of the way from its darker
// to its full colour.
void PaintCell(Texture& atlas, glm::ivec2 origin, const Style& style, Color pane) {
  const auto fill = [&](Patch patch, Color bottom, Color top) {
    for (int y = patch.bottom; y < patch.top; ++y) {
      const Color32 color = Lerp(bottom, top, static_cast<float>(y) / kCell);
      std::fill_n(&atlas.At(origin.x + patch.left, origin.y + y), patch.right - patch.left, color);
    }
  };
  const Color matt = kWhite.WithAlpha(0);
  fill(style.frame, matt.Shaded(style.frameShade), matt.Shaded(style.frameShade));
  for (const Patch& patch : style.panes) {
    fill(patch, pane.Shaded(0.75f), pane);
  }
  fill(style.ledge, matt.Shaded(style.ledgeShade), matt.Shaded(style.ledgeShade));
}

TexturePtr PaintAtlas(bool night) {
  constexpr std::array kLights{Color::Hex(0xffdf94), Color::Hex(0xffc970), Color::Hex(0xfff3d6)};
  auto atlas = std::make_shared<Texture>(kWindowStyles * kAtlasBays * kCell, kAtlasFloors * kCell,
                                         kWhite.Shaded(0.92f).WithAlpha(0));
  // A fixed seed paints the same windows on every run.
  Rng rng(12);
  for (int bay = 0; bay < kWindowStyles * kAtlasBays; ++bay) {
    const int style = bay / kAtlasBays;
    const bool mirrored = style == static_cast<int>(Windows::kCurtain);
    for (int floor = 0; floor < kAtlasFloors; ++floor) {
      // Curtain walls take 0.5 to 0.8 of the sky colour, the other styles 0.1 to 0.4.
      Color pane = Lerp(kGlass, Color::Hex(0x9fd0f2), rng.Range(0, 0.3f) + (mirrored ? 0.5f : 0.1f))
                       .WithAlpha(0);
      if (night) {
        // A lit window, about 42 in 100, replaces the glass together with its zero alpha. The dark
        // ones keep that alpha and so don't glow.
        pane = rng.Chance(0.42f) ? rng.Pick(kLights) : pane.Shaded(0.6f);
      }
      PaintCell(*atlas, glm::ivec2(bay, floor) * kCell, Styles()[style], pane);
    }
  }
  return atlas;
}

}  // namespace

void RegisterBuildingAtlases() {
  Resources::AddAsset(kDayAtlas, [] { return PaintAtlas(false); });
  Resources::AddAsset(kNightAtlas, [] { return PaintAtlas(true); });
}

}  // namespace content::map
