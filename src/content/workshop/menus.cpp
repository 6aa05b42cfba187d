// The customisation's four menus: the main one, and those of paint, metal and vinyls.
#include "content/cars/vinyls.h"
#include "content/workshop/screen_parts.h"

namespace content::workshop {
namespace {

using garage::Paint;
using garage::Styling;
using garage::Wheels;
using Part = Paint::Part;

// One entry yields two tiles, one in the paint menu and one in the metal menu. Its part picks both
// prices and the piece lit in the picture, while the two member pointers say which operation each
// tile runs.
struct PartTile {
  Part part;
  const char* caption;
  const char* name;  ///< Between "Open" and "Paint" or "Metal".
  void (Paint::*paint)();
  void (Paint::*metal)();
};

// Both menus take their slots in this order, so a part stands at the same place in each. The price
// callbacks hold references to these entries long after the builder returns, which works because
// the table has static storage.
constexpr PartTile kParts[] = {
    {Part::kBody, "FULL BODY", "Full", &Paint::OpenFullPaint, &Paint::OpenFullMetal},
    {Part::kHood, "HOOD", "Hood", &Paint::OpenHoodPaint, &Paint::OpenHoodMetal},
    {Part::kRoof, "ROOF", "Roof", &Paint::OpenRoofPaint, &Paint::OpenRoofMetal},
    {Part::kSpoiler, "SPOILER", "Spoiler", &Paint::OpenSpoilerPaint, &Paint::OpenSpoilerMetal},
    {Part::kRims, "RIMS", "Rim", &Paint::OpenRimPaint, &Paint::OpenRimMetal},
    {Part::kCalipers, "CALIPERS", "Caliper", &Paint::OpenCaliperPaint, &Paint::OpenCaliperMetal}};

// Slot sizes set how wide a row becomes: seven main tiles of 194 make 1358 units, six parts of 226
// make 1356, and three vinyl families of 310 make 930. Adding a tile widens its row by one slot.
constexpr Vec2 kMainSlot{194, 170};
constexpr Vec2 kPartSlot{226, 196};
constexpr Vec2 kFamilySlot{310, 236};
constexpr Color kUnlit = Color::Hex(0x66739a);

/// A car from the side, with that part lit.
void DrawPart(ui::Node parent, Part lit) {
  // The polygons below are given in fractions of this box, with y growing upwards. The hood has
  // small x and the spoiler large x, so the car faces left.
  RectTransform& car = ui::Group(parent, "car", ui::At(ui::kTop, {6, -18}, {172, 74}));
  // Lighting the body also lights the hood, roof and spoiler, since a full job covers them, but
  // leaves the rims unlit. With the hood lit, the body fails both tests and stays dim, so the hood
  // stands out against it.
  const auto colorOf = [lit](Part part) {
    const bool panel = part != Part::kRims && part != Part::kCalipers;
    return part == lit || (panel && lit == Part::kBody) ? ui::kAccentLight : kUnlit;
  };
  const auto shape = [&car](Color color, std::vector<Vec2> points) {
    ui::Picture(car, "shape", ui::Inside(), Sprite::Polygon(std::move(points)).Colored(color));
  };
  // The body comes first because the window, hood and roof overlap its outline and have to lie
  // over it to be seen.
  shape(colorOf(Part::kBody), {{0, 0.16f},
                               {0.98f, 0.16f},
                               {1, 0.62f},
                               {0.84f, 0.66f},
                               {0.7f, 0.94f},
                               {0.45f, 0.94f},
                               {0.31f, 0.64f},
                               {0.02f, 0.48f}});
  shape(ui::kNight, {{0.37f, 0.63f}, {0.79f, 0.65f}, {0.69f, 0.86f}, {0.47f, 0.86f}});
  shape(colorOf(Part::kHood), {{0.01f, 0.38f}, {0.33f, 0.52f}, {0.32f, 0.68f}, {0.02f, 0.53f}});
  shape(colorOf(Part::kRoof), {{0.41f, 0.85f}, {0.75f, 0.85f}, {0.69f, 1}, {0.46f, 1}});
  shape(colorOf(Part::kSpoiler), {{0.9f, 0.63f},
                                  {0.96f, 0.63f},
                                  {0.96f, 0.77f},
                                  {1, 0.78f},
                                  {1, 0.92f},
                                  {0.84f, 0.86f},
                                  {0.84f, 0.76f},
                                  {0.9f, 0.76f}});
  // Each wheel is 44 across and centred 15 above the bottom of the box, so it hangs 7 units below
  // it.
  for (const float x : {-52.0f, 52.0f}) {
    Image& tire = ui::Picture(car, "tire", ui::Around(ui::kBottom, {x, 15}, {44, 44}),
                              Sprite::Circle().Colored(ui::kNight));
    ui::Picture(tire, "rim", ui::Inside(6), Sprite::Ring(5).Colored(colorOf(Part::kRims)));
    // Calipers are left out of the picture unless they are the subject. The radial fill then keeps
    // 0.35 of the ring, about 126 degrees, which reads as a clamp instead of a second rim.
    if (lit == Part::kCalipers) {
      Image& caliper =
          ui::Picture(tire, "caliper", ui::Inside(4), Sprite::Ring(11).Colored(ui::kAccentLight));
      caliper.fill = Image::Fill::kRadial;
      caliper.SetFillAmount(0.35f);
    }
  }
}

// Pairs the row with its alpha, so that whoever holds the menu can both show and fade it. The row
// comes back hidden, with all its slots empty.
garage::ButtonMenu Menu(ui::Node parent, std::string name, int count, Vec2 slotSize) {
  garage::AnimUpgradeCtrl& row = RisingRow(parent, std::move(name), count, slotSize);
  return {row, ui::Alpha(row)};
}

/// A tile with room for a picture above its caption and its price.
Button& PricedTile(const garage::ButtonMenu& menu, const std::string& name, std::string caption,
                   std::function<std::string()> price, ui::Action action) {
  Image& face = ui::Picture(NextSlot(*menu.buttons), name, ui::Inside(-4, 0, -4, 0),
                            ui::Face(ui::Style::kSecondary));
  // The slant is taken from a panel as tall as this face, in place of the button style's own. It
  // depends on the height, so the face must already have its size.
  face.sprite.slant = ui::PanelSprite(face.rect().Size().y).slant;
  ui::Label(face, "caption", std::move(caption), ui::BottomRow(50, 44, 24), ui::kCaption.Sized(32));
  const Ref<Text> label = ui::Price(face, name + "Price", ui::Currency::kCash,
                                    ui::At(ui::kBottom, {-6, 16}, {170, 32}));
  // The price is worked out each time the tile appears, not while the garage is built. A change
  // made while the tile is on screen reaches the label at its next showing. The label's reference
  // is captured by value because the local one ends with this call.
  WhenShown(face, [label, price] { label->text = price(); });
  return ui::Tappable(face, std::move(action));
}

void BuildMainMenu(MainGarageManager& mgm, ui::Node parent) {
  // The array lives only for this call. Each action holds a reference to its concern and not to
  // the array, so the buttons can go on using their copies afterwards.
  const struct {
    const char* name;
    const char* caption;
    const char* icon;
    ui::Action action;
  } tiles[] = {
      {"OpenPaint", "PAINT", "spray", Operation(mgm.paint, &Paint::OpenPaint)},
      {"OpenMetal", "METAL", "auto-fix", Operation(mgm.paint, &Paint::OpenMetal)},
      {"OpenVinyls", "VINYLS", "texture", Operation(mgm.styling, &Styling::OpenVinyls)},
      {"OpenRims", "RIMS", "camera-iris", Operation(mgm.wheels, &Wheels::OpenRims)},
      {"OpenTuningStance", "STANCE", "arrow-compress",
       Operation(mgm.wheels, &Wheels::OpenTuningStance)},
      {"OpenLeds", "LEDS", "led-on", Operation(mgm.styling, &Styling::OpenLeds)},
      {"OpenWindowTint", "TINT", "opacity", Operation(mgm.styling, &Styling::OpenWindowTint)}};
  const garage::ButtonMenu menu = Menu(parent, "visualMainButton", std::size(tiles), kMainSlot);
  for (const auto& tile : tiles) {
    ui::TileButton(NextSlot(*menu.buttons), tile.name, tile.caption, tile.icon,
                   ui::Inside(-4, 0, -4, 0), ui::Style::kSecondary, tile.action);
  }
  mgm.customization.visualMainButton = menu;
}

void BuildPartMenus(Paint& paint, ui::Node parent) {
  // Both menus are stored before the loop, because each tile draws its slot from the row kept
  // there.
  paint.paintButtons = Menu(parent, "paintButtons", std::size(kParts), kPartSlot);
  paint.metalButtons = Menu(parent, "metalButtons", std::size(kParts), kPartSlot);
  // One pass fills both rows in step. The hood, for instance, gives the buttons OpenHoodPaint and
  // OpenHoodMetal, whose labels are OpenHoodPaintPrice and OpenHoodMetalPrice.
  for (const PartTile& tile : kParts) {
    const auto paintPrice = [&tile] { return FormatGrouped(Paint::PaintPrice(tile.part)); };
    const auto metalPrice = [&tile] { return FormatGrouped(Paint::MetalPrice(tile.part)) + "+"; };
    DrawPart(PricedTile(paint.paintButtons, fmt::format("Open{}Paint", tile.name), tile.caption,
                        paintPrice, Operation(paint, tile.paint)),
             tile.part);
    DrawPart(PricedTile(paint.metalButtons, fmt::format("Open{}Metal", tile.name), tile.caption,
                        metalPrice, Operation(paint, tile.metal)),
             tile.part);
  }
}

// The families' base prices are copied into the table here, so they have to be set before the
// menus are built.
void BuildVinylMenu(Styling& styling, ui::Node parent) {
  const struct {
    const char* type;
    const char* caption;
    const char* sample;
    int price;
    void (Styling::*open)();
  } tiles[] = {
      {"Plain", "PLAIN", "004", styling.plainVinyls.price, &Styling::OpenPlainVinyls},
      {"Colorful", "COLORFUL", "101", styling.colorfulVinyls.price, &Styling::OpenColorfulVinyls},
      {"Camouflage", "CAMOUFLAGE", "201", styling.camouflageVinyls.price,
       &Styling::OpenCamouflageVinyls}};
  styling.vinylButtons = Menu(parent, "vinylButtons", std::size(tiles), kFamilySlot);
  for (const auto& tile : tiles) {
    // The base is captured by value since the table is gone by the time the tile is shown. The
    // manager's pricing is still applied at each showing.
    const auto price = [base = tile.price] { return FormatGrouped(TheManager.paintPrice(base)); };
    Button& button = PricedTile(styling.vinylButtons, fmt::format("Open{}Vinyls", tile.type),
                                tile.caption, price, Operation(styling, tile.open));
    // The sample is one vinyl's name, standing for its whole family. Its picture is fetched when
    // the menu opens, so building the menu loads no texture.
    PaintedWhenShown(
        ui::Picture(button, "sample", ui::At(ui::kTop, {4, -18}, {240, 118}), Sprite::Box(8)),
        [name = tile.sample] { return VinylPicture(name); });
  }
}

}  // namespace

// The shared group is left active while each row inside starts hidden, so a menu can be opened by
// showing its row alone.
void BuildMenus(MainGarageManager& mgm, ui::Node parent) {
  RectTransform& menus = ui::Group(parent, "normalCustomizationParent");
  mgm.customization.normalCustomizationParent = menus.gameObject();
  BuildMainMenu(mgm, menus);
  BuildPartMenus(mgm.paint, menus);
  BuildVinylMenu(mgm.styling, menus);
}

}  // namespace content::workshop
