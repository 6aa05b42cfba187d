/*
 * Raises the city's buildings from a few shared layers, stacked from the ground up. A street level
 * with shops comes first and carries the obstacle for the whole building; windowed storeys follow,
 * and the height they return is where the cornice, roof or next tier goes. Walls are drawn through
 * one helper that turns the scenery to each side in turn, so wall details are written once, with
 * negative z pointing out to the street. Random choices come from the scenery's own generator, so
 * adding or reordering a draw changes what is built after it.
 */
#include "content/world/city/buildings.h"

namespace content::map {
namespace {

constexpr float kFloor = 3.6f;      // Metres.
constexpr float kShopFloor = 4.8f;  // The ground floor is taller.
constexpr float kBay = 3.8f;
// Metres by which a building's hidden core stays inside its walls and roof, so that it never
// hides the walls themselves or what is fixed on them.
constexpr float kCoreInset = 0.3f;

constexpr std::array kTowerColors{Color::Hex(0xbfe0ff), Color::Hex(0xa8ecdf), Color::Hex(0xf4f2ec),
                                  Color::Hex(0x9db8f0), Color::Hex(0xf5d9ae), Color::Hex(0xd5dbe6)};
constexpr std::array kFlatColors{Color::Hex(0xf7f0e0), Color::Hex(0xffc9a3), Color::Hex(0xb5e3e0),
                                 Color::Hex(0xf6b5b0), Color::Hex(0xffe49c), Color::Hex(0xc4d4f0)};
constexpr std::array kHouseColors{Color::Hex(0xe08663), Color::Hex(0xf5cf7a), Color::Hex(0xf3e3bf),
                                  Color::Hex(0x9fcfb4), Color::Hex(0xeda38f), Color::Hex(0x9fc2e3)};
constexpr std::array kAccents{kScarlet, kOrange, kTeal, kAzure, kPink, kSunflower, kEmerald};

/// Calls `draw` with each wall's width, turned so that the wall lies in z = 0 and faces -z.
void ForEachWall(Scenery& s, Vec2 size, const std::function<void(float width)>& draw) {
  // A size of 20 by 10 calls `draw` with 20, 10, 20 and 10. The origin is the foot of the wall's
  // middle, so x runs from minus half the width to plus half.
  for (int wall = 0; wall < 4; ++wall) {
    const float yaw = static_cast<float>(wall) * 90;
    const Vec2 turned = wall % 2 == 0 ? size : Vec2(size.y, size.x);
    const auto place = s.At(Euler(0, yaw, 0) * Vec3(0, 0, -turned.y / 2), yaw);
    draw(turned.x);
  }
}

/// Windowed walls from `bottom` up; gives the height of their top.
float AddStoreys(Scenery& s, Vec2 size, float bottom, int floors, Windows style, Color color) {
  const float height = static_cast<float>(floors) * kFloor;
  // Where the style's column starts across the atlas: kCurtain is 2, which gives 0.5.
  const float column = static_cast<float>(style) / kWindowStyles;
  s.facades.SetColor(color);
  ForEachWall(s, size, [&](float width) {
    // Bays stretch or shrink to fit, so no window is cut at a corner: 20 m of wall gives 5 bays of
    // 4 m. The minimum of 1 avoids dividing by zero on a very narrow wall.
    const int bays = std::max(RoundToInt(width / kBay), 1);
    const float bay = width / static_cast<float>(bays);
    // A run stops after kAtlasBays windows, because the next ones across the atlas belong to
    // another style. 5 bays become a run of 4 and a run of 1.
    for (int first = 0; first < bays; first += kAtlasBays) {
      const float count = static_cast<float>(std::min(kAtlasBays, bays - first));
      // Each run starts on another floor of the atlas, so that no pattern of lights repeats.
      const Vec2 uv{column, static_cast<float>(s.rng.Int(0, kAtlasFloors)) / kAtlasFloors};
      // Upwards the rectangle may go past 1, as the atlas repeats: 12 floors span 1.5 of it.
      s.facades.SetUvRect(uv, uv + Vec2(count / (kAtlasBays * kWindowStyles),
                                        static_cast<float>(floors) / kAtlasFloors));
      // The middle of the run, measured from the middle of the wall. For the 20 m wall the runs of
      // 4 and 1 are centred on -2 and 8.
      const float x = (static_cast<float>(first) + count / 2) * bay - width / 2;
      s.facades.Panel({x, bottom + height / 2, 0}, {count * bay, height});
    }
  });
  return bottom + height;
}

/// What a building's walls from the ground up to `top` enclose.
void AddCore(Scenery& s, Vec2 size, float top) {
  s.Opaque({}, Raised(size - 2 * kCoreInset, top - kCoreInset));
}

// The box is placed by its middle, so its underside rests at `y` and its top is 0.7 higher. It
// stands out 0.4 beyond the walls.
void AddCornice(Scenery& s, Vec2 size, float y, Color color) {
  s.bulk.SetColor(color).Box({0, y + 0.35f, 0}, Raised(size + 0.8f, 0.7f));
}

void AddShop(Scenery& s, float x, float width, bool awning) {
  const Color accent = s.rng.Pick(kAccents);
  const Vec3 window{x, 1.9f, -0.06f};
  // Two panes with a gap of 0.16 between them. A shop 10 m wide gets panes of 4.3 m centred 2.23
  // to either side.
  const Vec2 pane{width / 2 - 0.7f, 2.7f};
  const Color light = Lerp(kWarmLight, accent, 0.15f).WithAlpha(s.rng.Range(0.4f, 0.85f));
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 center = window + kRight * side * (pane.x / 2 + 0.08f);
    // The glass and its light share one rectangle, 0.06 in front of the wall so that the wall
    // doesn't cover them.
    s.detail.SetColor(kGlass.Shaded(s.rng.Range(0.8f, 1.2f))).Panel(center, pane);
    s.glow.SetColor(light).Panel(center, pane);
  }
  const float half = width / 2 - 0.5f;
  if (awning) {
    // The cloth falls from 4.1 at the wall to 3.2 at 1.5 m out, and the panel hangs from that
    // front edge down to 2.9.
    s.detail.SetColor(accent).Quad({x - half, 3.2f, -1.5f}, {x - half, 4.1f, 0},
                                   {x + half, 4.1f, 0}, {x + half, 3.2f, -1.5f});
    s.detail.Panel({x, 3.05f, -1.5f}, {2 * half, 0.3f});
  } else {
    s.lamps.SetColor(accent).Panel({x, 3.95f, -0.1f}, {1.5f * half, 0.75f});
  }
}

/// The solid ground floor with its shops.
void AddStreetLevel(Scenery& s, Vec2 size, Color color, bool awnings) {
  s.bulk.SetColor(color).Block({}, Raised(size, kShopFloor));
  // Four times the height of the block, 19.2 m, so that it also stands for the lower storeys
  // above, to which AddStoreys gives no obstacle.
  s.Obstacle({}, Raised(size, 4 * kShopFloor));
  ForEachWall(s, size, [&](float width) {
    // A wall of 23 m gets 2 shops of 11.5 m. One shorter than 5 m rounds to none, and the loop
    // then never divides by zero.
    const float shops = std::round(width / 10);
    for (float shop = 0.5f; shop < shops; ++shop) {
      AddShop(s, (shop / shops - 0.5f) * width, width / shops, awnings);
    }
  });
}

}  // namespace

void AddTower(Scenery& s, Vec2 plot) {
  const Color color = s.rng.Pick(kTowerColors);
  const Windows style = s.rng.Chance(0.65f) ? Windows::kCurtain : Windows::kRibbon;
  Vec2 size = plot - 3.0f;
  AddStreetLevel(s, size, kSlate.Shaded(1.2f), false);
  float top = AddStoreys(s, size, kShopFloor, s.rng.Int(1, 4), Windows::kRibbon, kChalk);
  // The core fits the wide base only, so it has to be added before the loop shrinks `size`.
  AddCore(s, size, top);
  AddCornice(s, size, top, kChalk);
  // The floors halve from tier to tier, such as 16, 8 and 4. Each tier starts at the top of the
  // one below and is narrowed separately along x and z.
  for (int tier = s.rng.Int(1, 4), floors = s.rng.Int(8, 17); tier > 0; --tier, floors /= 2) {
    size *= Vec2(s.rng.Range(0.68f, 0.86f), s.rng.Range(0.68f, 0.86f));
    top = AddStoreys(s, size, top, floors, style, color);
    AddCornice(s, size, top, kSilver);
  }
  // `size` and `top` now belong to the highest tier, around which this band of light stands out by
  // 0.2.
  s.lamps.SetColor(s.rng.Pick(kAccents)).Block({0, top - 1.2f, 0}, Raised(size + 0.4f, 1));
  s.bulk.SetColor(kSteel).Taper({0, top, 0}, size * 0.6f, size * 0.45f, 4);
  if (s.rng.Chance(0.5f)) {
    s.bulk.SetColor(kChalk).Taper({0, top + 4, 0}, Vec2(1.2f), Vec2(0.1f), 16);
  }
}

void AddApartments(Scenery& s, Vec2 plot) {
  const Color color = s.rng.Pick(kFlatColors);
  const Vec2 size = plot - Vec2(s.rng.Range(1, 5), s.rng.Range(1, 5));
  // Listing kBalcony twice makes it half of the draws.
  constexpr std::array kStyles{Windows::kBalcony, Windows::kBalcony, Windows::kRibbon,
                               Windows::kSash};
  AddStreetLevel(s, size, color.Shaded(0.72f), s.rng.Chance(0.4f));
  // This cornice runs from 4.5 to 5.2 and so hides the joint between shops and flats at 4.8.
  AddCornice(s, size, kShopFloor - 0.3f, kChalk);
  const float top = AddStoreys(s, size, kShopFloor, s.rng.Int(3, 10), s.rng.Pick(kStyles), color);
  AddCore(s, size, top);
  AddCornice(s, size, top, kChalk);
  s.bulk.SetColor(color.Shaded(0.8f)).Block({s.rng.Range(-5, 5), top, 0}, {9, 4, 7});
}

void AddTownHouse(Scenery& s, Vec2 plot) {
  constexpr std::array kRoofs{kBrick, kTerracotta, kSlate, kWine};
  const Color color = s.rng.Pick(kHouseColors);
  // The house takes the whole plot with no gap, so neighbours join into a terrace.
  AddStreetLevel(s, plot, Lerp(color, kCream, 0.5f).Shaded(0.85f), true);
  const float top = AddStoreys(s, plot, kShopFloor, s.rng.Int(1, 5), Windows::kSash, color);
  AddCore(s, plot, top);
  AddCornice(s, plot, top, kChalk);
  s.bulk.SetColor(s.rng.Pick(kRoofs));
  // The roof rests on top of the cornice, hence the 0.7. Its peak is at 5.7 above the walls, so
  // the chimney, which is 6.5 high from the same level, shows 0.8 above it.
  s.bulk.Taper({0, top + 0.7f, 0}, plot + 0.6f, plot * Vec2(0.55f, 0.3f), 5);
  s.detail.SetColor(kBrick).Block({plot.x * 0.3f, top, plot.y * 0.25f}, {1.2f, 6.5f, 1.2f});
}

void AddCarPark(Scenery& s, Vec2 plot) {
  constexpr int kDecks = 4;
  constexpr float kHeight = kDecks * kShopFloor;
  s.SolidBlock({}, Raised(plot - 2.0f, kHeight), kCharcoal);
  AddCore(s, plot - 2.0f, kHeight);
  for (int deck = 1; deck <= kDecks; ++deck) {
    const float y = static_cast<float>(deck) * kShopFloor;
    s.bulk.SetColor(kSilver).Box({0, y, 0}, Raised(plot, 1.8f));
    s.lamps.SetColor(kAzure).Block({0, y - 0.2f, 0}, Raised(plot + 0.2f, 0.3f));
  }
  ForEachWall(s, plot - 1.0f, [&](float width) {
    // Steps of a seventh give 8 columns from corner to corner. The limit is a little over 0.5
    // because rounding in the sum could otherwise drop the last one.
    for (float column = -0.5f; column < 0.51f; column += 1.0f / 7) {
      s.bulk.SetColor(kConcrete).Block({column * width, 0, 0}, {1.3f, kHeight, 1.3f});
    }
  });
  // Moves the origin to the middle of the +x edge and turns it, so that -z points out to the
  // street. The walls are 1 m behind this edge, which puts the dark entrance at z = 0.8 just in
  // front of them.
  const auto front = s.At({plot.x / 2, 0, 0}, -90);
  s.bulk.SetColor(kInk).Panel({0, 2, 0.8f}, {11, 4});
  s.lamps.SetColor(kCobalt).Box({0, 5.4f, -0.5f}, {15, 3, 1}).Box({0, 13, -0.5f}, {7, 7, 1});
  for (const float side : {-1.0f, 1.0f}) {
    s.lamps.SetColor(kSunflower).Block({side * 5.6f, 0, -0.3f}, {0.7f, 3.9f, 0.7f});
  }
  s.Lettering({0, 5.4f, -1.2f}, "PARKING", 2.4f, kWhite);
  s.Lettering({0, 13, -1.2f}, "parking", 7, kWhite, Font::kIcons);
}

}  // namespace content::map
