// The map selector, whose one map is the open world.
#include "content/garage/region_art.h"
#include "content/garage/screens.h"
#include "garage/holders.h"

namespace content::garage_screens {
namespace {

using namespace ui;
using garage::MapSelector;

constexpr Vec2 kCardSize{1080, 600};
constexpr Vec2 kTileSize{332, 420};

// Builds the single card of the list: a title and three region tiles. The tiles are pictures only;
// the tap belongs to the whole card and is attached by BuildMapSelector.
GameObject& AddWorldCard(Node list) {
  // The order here is the order on the card from left to right. The color tints both the tile's
  // face and its landscape.
  constexpr struct {
    const char* name;
    const char* icon;
    const char* sights;
    Region region;
    Color color;
  } kRegions[] = {
      {"CITY", "city", "Avenues, the plaza and the port", Region::kCity, Color::Hex(0x2f74dd)},
      {"OFF-ROAD", "pine-tree", "Hills, dirt tracks and jumps", Region::kOffRoad,
       Color::Hex(0x3f9a48)},
      {"DESERT", "terrain", "Dunes, ramps and no gravity", Region::kDesert, Color::Hex(0xdd8a35)}};

  Image& card = Panel(list, "Freeroam", At(kCenter, {}, kCardSize));
  // This is the name of the scene to load, not the title shown on the card.
  card.gameObject().Add<garage::LockedMapKeeper>().mapName = garage::DriveOff::kWorldScene;
  Label(card, "mapName", "THE OPEN WORLD", TopRow(24, 90, 70), kHeading.Left().Sized(68));
  // The tiles stand at -326, 0 and 326. That step is 6 less than a tile's width, so the boxes of
  // neighbors overlap slightly. Together they span 2 * 326 + 332 = 984 of the card's 1080.
  float x = -326;
  for (const auto& region : kRegions) {
    Image& tile = Picture(card, region.name, At(kBottom, {x, 44}, kTileSize),
                          CardSprite(kTileSize.y)
                              .Graded(Lerp(region.color, kWhite, 0.12f), region.color)
                              .Outlined(kWhite.WithAlpha(0.25f), 2));
    // The landscape goes in before the icon and labels so that it lies behind them. The name's row
    // ends at 120 + 60 = 180, below the ground lines of all three landscapes.
    RegionArt(tile, kTileSize, region.region, region.color);
    Icon(tile, region.icon, At(kTop, {8, -26}, {140, 140}));
    Label(tile, "name", region.name, BottomRow(120, 60, 30), kHeading.Sized(48));
    Label(tile, "sights", region.sights, BottomRow(28, 84, 46), kBody.Sized(30));
    x += 326;
  }
  return card.gameObject();
}

}  // namespace

void BuildMapSelector(MainGarageManager& mgm, Node canvas) {
  MapSelector& maps = mgm.maps;
  Image& screen = Blocker(canvas, "mapsMenuParent", kWhite);
  screen.sprite = screen.sprite.Graded(kNight, Color::Hex(0x24304f));
  // Drawn before the list and the arrows, so the streets stay in the background.
  StreetPlan(screen);
  maps.mapsMenuParent = Hidden(screen);
  OpenClose(screen, Entrance::kFade);

  ScrollView& list =
      HorizontalList(screen, "mapScroll", At(kCenter, {0, 50}, kCardSize), kCardSize.x);
  list.centerOnChild = true;
  maps.mapScroll = list;
  // The list must be filled before the next line, which takes its front element.
  maps.mapParents = {AddWorldCard(list.content)};
  Tappable(maps.mapParents.front(), Operation(maps, &MapSelector::ClickedMapSelectButton));
  maps.leftMapArrow =
      IconButton(screen, "ClickedMapArrowLeft", "chevron-left", At(kCenter, {-620, 50}, {120, 120}),
                 Style::kSecondary, Operation(maps, &MapSelector::ClickedMapArrowLeft));
  maps.rightMapArrow = IconButton(screen, "ClickedMapArrowRight", "chevron-right",
                                  At(kCenter, {620, 50}, {120, 120}), Style::kSecondary,
                                  Operation(maps, &MapSelector::ClickedMapArrowRight));
  TextButton(screen, "OpenMapsButton", "GO THERE", "steering", At(kBottom, {0, 110}, {420, 110}),
             Style::kPrimary, Operation(maps, &MapSelector::OpenMapsButton));
  // Added last so that it covers the whole screen, and hidden until the fade to the next scene is
  // wanted.
  maps.nextFade = Hidden(Fader(screen, "nextFade", 0));
  FadeOnCue(maps.nextFade, 0, 1, kOpenSeconds);
}

}  // namespace content::garage_screens
