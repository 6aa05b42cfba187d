// The showroom's controls: the arrows, the ways to drive and to customise, and a locked car's
// price.
#include "content/garage/screens.h"
#include "garage/holders.h"

namespace content::garage_screens {
namespace {

using namespace ui;
using garage::ScrollModeCtrl;
using garage::Showroom;

constexpr float kDriveWidth = 360;
constexpr Vec2 kToolSize{116, 80};

/// The `index`th of the small buttons under the wallet, from the right.
Placement Tool(int index) {
  // Each step to the left is 116 - 6 = 110, so neighbours overlap by 6: index 2 lies 220 to the
  // left of index 0.
  return At(kTopRight, {-kMargin - (kToolSize.x - 6) * static_cast<float>(index), -kUnderBar + 4},
            kToolSize);
}

/// A panel of the bottom row that the game slides between `shownX` and a thousand units outwards.
RectTransform& RowPanel(Node parent, std::string name, Vec2 corner, float inset, float width,
                        float shownX) {
  // The sign lets one positive inset serve either corner: from the right-hand corner, inwards is
  // negative x.
  const float outwards = corner == kBottomLeft ? -1 : 1;
  RectTransform& panel = SlideIn(parent, std::move(name),
                                 At(corner, {-outwards * inset, kRowBottom}, {width, kRowHeight}),
                                 {shownX, 0}, {outwards * Showroom::kAwayX, 0});
  Alpha(panel);
  // Starts in the shown place, so the panel is there before anything slides it. A caller that
  // wants it away moves it afterwards, as BuildLockedPanel does with `mine`.
  panel.SetAnchoredX(shownX);
  return panel;
}

// One builder for both sides: `right` settles the icon, the edge, the keys and the two flags, of
// which exactly one is set.
Control& AddArrow(MainGarageManager& mgm, Node parent, bool right) {
  const Sprite face =
      PanelSprite(150).WithIcon(right ? "chevron-right" : "chevron-left", kWhite, 1);
  auto& arrow = AddButton<garage::CarShopArrowsButton>(Picture(
      parent, right ? "rightArrow" : "leftArrow",
      At(right ? kMidRight : kMidLeft, {right ? -kMargin : kMargin, -50}, {110, 150}), face));
  arrow.mg = mgm;
  arrow.right = right;
  arrow.left = !right;
  right ? arrow.BindKeys({"Right", "D"}) : arrow.BindKeys({"Left", "A"});
  return arrow;
}

void BuildCustomizeButtons(MainGarageManager& mgm, Node parent) {
  RectTransform& row = RowPanel(parent, "customizationButtonsParent", kBottomLeft, kMargin,
                                3 * kTileSize.x, Showroom::kCustomizeX);
  mgm.showroom.customizationButtonsParent = row;
  const auto tile = [&row](const char* name, const char* caption, const char* icon,
                           Action action) -> Button& {
    // The tile isn't in the row yet, so the count is its index, which gives 0, 196 and 392.
    // Anything else added to `row` would push the following tiles along. Tiles are 8 wider than
    // the step and so overlap.
    const float x = kTileSize.x * static_cast<float>(row.ChildCount());
    Button& button =
        TileButton(row, name, caption, icon, At(kMidLeft, {x, 0}, kTileSize + Vec2(8, 0)),
                   Style::kSecondary, std::move(action));
    // The component carries the same name as the object, so changing the argument changes both.
    button.gameObject().Add<garage::MainGarageButtonProperties>().buttonName = name;
    return button;
  };
  tile("OpenVisual", "CUSTOMIZE", "palette", Operation(mgm.menus, &garage::Menus::OpenVisual));
  tile("OpenUpgrade", "UPGRADE", "engine", Operation(mgm.upgrades, &garage::Upgrades::OpenUpgrade));
  mgm.showroom.openMapsButton =
      tile("openMapsButton", "MAPS", "map", Operation(mgm.maps, &garage::MapSelector::Open));
}

void BuildDriveButtons(MainGarageManager& mgm, Node parent) {
  Showroom& showroom = mgm.showroom;
  RectTransform& panel =
      RowPanel(parent, "driveButton", kBottomRight, kMargin, kDriveWidth, Showroom::kDriveX);
  showroom.driveButton = panel;
  TextButton(panel, "Drive", "DRIVE", "steering", BottomRow(0, 110), Style::kPrimary,
             Operation(mgm.driveOff, &garage::DriveOff::Drive));

  const Placement above = At(kTopRight, {}, {kDriveWidth - 24, 54});
  // Copied into the conditions, which outlive this function. carsMenuParent must already be filled
  // in here, so BuildShowroomPanels creates it before it calls this.
  const Ref<GameObject> browsing = mgm.menus.carsMenuParent;
  // This button and the next take the same place, and their conditions are opposites, so exactly
  // one of them is due to show.
  ShowWhile(TextButton(panel, "SelectCarButton", "SELECT THIS CAR", "check", above,
                       Style::kSecondary, Operation(showroom, &Showroom::SelectCarButton)),
            [browsing] { return IsShown(browsing); });
  ShowWhile(TextButton(panel, "OpenCars", "BROWSE CARS", "car", above, Style::kSecondary,
                       Operation(showroom, &Showroom::OpenCars)),
            [browsing] { return !IsShown(browsing); });
}

void BuildCarousel(MainGarageManager& mgm, Node parent) {
  constexpr float kWidth = ScrollModeCtrl::kPageWidth;
  constexpr struct {
    const char* name;
    const char* caption;
    const char* icon;
    Color color;
    void (ScrollModeCtrl::*choose)();
  } kPages[] = {
      {"TimerMode", "TIME TRIAL", "timer", Color::Hex(0x1b6be0), &ScrollModeCtrl::TimerMode},
      {"DriftMode", "DRIFT", "fire", Color::Hex(0xc92a6e), &ScrollModeCtrl::DriftMode},
      {"ParkourMode", "PARKOUR", "stairs", Color::Hex(0x0f9a78), &ScrollModeCtrl::ParkourMode}};

  RectTransform& panel = RowPanel(parent, "scrollModeCtrl", kBottomRight, kMargin + kDriveWidth,
                                  kWidth, Showroom::kDriveX);
  mgm.showroom.scrollModeCtrl = panel;
  ScrollView& view = HorizontalList(panel, "modeCarousel", Inside(), kWidth);
  // Without inertia the list doesn't coast on when it is let go; EndMove takes over from there.
  view.inertia = false;
  // Pages are placed from the content's centre, the first at -kWidth. Shifting the content by
  // +kWidth brings that page into view.
  view.content->SetPlacement(
      At(kCenter, {kWidth, 0}, {kWidth * ScrollModeCtrl::kPages, kRowHeight}));
  auto& carousel = panel.gameObject().Add<ScrollModeCtrl>();
  carousel.mgm = mgm;
  carousel.contentRect = view.content;
  carousel.originRect = Group(view, "origin");
  carousel.white = Sprite::Slanted(kSlant);
  carousel.gray = carousel.white.Colored(kWhite.WithAlpha(0.3f));
  view.onBeginDrag = Call(carousel, &ScrollModeCtrl::StartMove);
  view.onEndDrag = Call(carousel, &ScrollModeCtrl::EndMove);

  for (const auto& page : kPages) {
    // The bars made so far count the pages: 0, 1 and 2 give steps -1, 0 and 1 around the middle
    // one. The cast comes before the subtraction, as an unsigned 0 - 1 would wrap. A fourth page
    // would need another offset here and in the content's placement.
    const float step = static_cast<float>(carousel.barImage.size()) - 1;
    Image& face =
        Picture(view.content, page.name, At(kCenter, {step * kWidth, 0}, {kWidth, kRowHeight}),
                PanelSprite(kRowHeight)
                    .Graded(page.color, page.color.Shaded(0.35f), Sprite::Gradient::kAcross));
    Icon(face, page.icon, At(kMidLeft, {34, 6}, {104, 104}));
    Label(face, "caption", page.caption, At(kMidLeft, {146, 4}, {244, 62}),
          kHeading.Left().Sized(50));
    Label(face, "kind", "PLAY A SERIES", At(kMidLeft, {150, 48}, {240, 30}),
          kSmall.Left().Colored(kWhite.WithAlpha(0.75f)));
    Tappable(face, Call(carousel, page.choose));
    // Adding the bar is what moves `step` on for the next page, so it has to follow each use of
    // `step` for the face.
    carousel.barImage.emplace_back(
        Picture(panel, "bar", At(kBottom, {step * 60, 16}, {52, 8}), carousel.gray));
  }
  carousel.barImage.front()->sprite = carousel.white;  // The content starts at page 0.
}

void BuildLockedPanel(MainGarageManager& mgm, Node parent) {
  Showroom& showroom = mgm.showroom;
  Image& panel =
      Panel(parent, "carLockedParent", At(kBottomRight, {-kMargin, kRowBottom}, {780, kRowHeight}));
  showroom.carLockedParent = Hidden(panel);
  FadeOnCue(panel, 0, 1, kOpenSeconds);
  Icon(panel, "lock", At(kMidLeft, {40, 0}, {84, 84}), kMuted);

  // The three offers put their heading and button in the same spots of the panel, so they are not
  // meant to be seen together. They share one BuyCar call, and the currency isn't passed to it.
  const auto offer = [&](const char* name, const char* heading, const char* caption,
                         const char* icon, Style style) -> GameObject& {
    RectTransform& group = Group(panel, name);
    Label(group, "heading", heading, At(kTopLeft, {146, -24}, {300, 34}), kSmall.Left());
    TextButton(group, "BuyCar", caption, icon, At(kMidRight, {-36, 0}, {290, 110}), style,
               Operation(mgm.purchase, &garage::Purchase::BuyCar));
    return group.gameObject();
  };
  const auto amount = [](float x, float width) { return At(kBottomLeft, {x, 30}, {width, 76}); };
  showroom.cashPriceParent = offer("cashPriceParent", "PRICE", "BUY", "cart", Style::kCash);
  showroom.priceLabel = Price(showroom.cashPriceParent, "priceLabel", Currency::kCash,
                              amount(140, 300), Align::kLeft);
  showroom.diamondPriceParent =
      offer("diamondPriceParent", "PRICE", "BUY", "cart", Style::kDiamond);
  showroom.diamondPriceLabel = Price(showroom.diamondPriceParent, "diamondPriceLabel",
                                     Currency::kDiamond, amount(140, 300), Align::kLeft);
  const Ref<GameObject> ads = offer("adsPriceParent", "ADS WATCHED", "WATCH", kAdIcon, Style::kAd);
  showroom.adsPriceParent = ads;
  // Reads like "3 / 5": the count is set right against x = 260, the stroke's label begins at 262
  // and the total's at 304.
  showroom.adsPrice = Price(ads, "adsPrice", Currency::kAds, amount(130, 130), Align::kRight);
  // Takes its size from adsPrice, which must exist by now, so that the count, the stroke and the
  // total match.
  const TextStyle total = kHeading.Sized(showroom.adsPrice->size).Colored(kAd);
  Label(ads, "of", "/", amount(262, 40), total);
  showroom.adsPriceLabel = Label(ads, "adsPriceLabel", "", amount(304, 100), total.Left());

  RectTransform& mine =
      RowPanel(parent, "myCarRect", kBottomLeft, kMargin, kTileSize.x + 40, Showroom::kOfferX);
  // Overrides the start that RowPanel gave it: this panel begins out of sight to the left, hence
  // the minus.
  mine.SetAnchoredX(-Showroom::kAwayX);
  showroom.myCarRect = mine;
  TileButton(mine, "UpdateShowingMyCar", "MY CAR", "car", Inside(), Style::kSecondary,
             Operation(showroom, &Showroom::UpdateShowingMyCar));
}

}  // namespace

// Fills in the manager's references as it goes, and the order counts: BuildDriveButtons reads
// carsMenuParent, and `selectCarParent` can be given the arrows only once AddArrow has made them.
void BuildShowroomPanels(MainGarageManager& mgm, Node parent) {
  garage::Menus& menus = mgm.menus;
  RectTransform& select = Group(parent, "selectCarParent");
  menus.selectCarParent = AddAnimated<garage::SelectParentCtrl>(select, Entrance::kFade);
  menus.carsMenuParent = Group(select, "carsMenuParent").gameObject();
  // A sibling of `select`, not a child, so either can be shown while the other is hidden.
  menus.driveParent = Hidden(Group(parent, "driveParent"));
  // The arrows are children of carsMenuParent, so they vanish with it, just when OpenCars takes
  // the place of SelectCarButton.
  mgm.showroom.leftArrow = AddArrow(mgm, menus.carsMenuParent, false);
  mgm.showroom.rightArrow = AddArrow(mgm, menus.carsMenuParent, true);
  menus.selectCarParent->lArrow = mgm.showroom.leftArrow->gameObject();
  menus.selectCarParent->rArrow = mgm.showroom.rightArrow->gameObject();

  BuildCustomizeButtons(mgm, select);
  BuildDriveButtons(mgm, select);
  BuildCarousel(mgm, select);
  BuildLockedPanel(mgm, select);
  BuildGauges(mgm, select);
  // Goes on `parent`, unlike the gauges, so the facts don't depend on `select` being shown.
  BuildCarFacts(mgm, parent);

  menus.settingsButton = IconButton(select, "OpenSettings", "settings", Tool(0), Style::kSecondary,
                                    Operation(mgm.settings, &garage::Settings::OpenSettings));
  AddButton<garage::QuestionMarkButton>(
      Picture(select, "QuestionMarkButton", Tool(1), Face(Style::kSecondary).WithIcon("help")))
      .explanation =
      "Drag to walk around the car, and use the arrows to see the others. DRIVE takes you into the "
      "open world; the card beside it starts a series of one kind of challenge. Wins pay for "
      "upgrades, paint and new cars.";
  IconButton(select, "LookButton", "eye", Tool(2), Style::kSecondary,
             Operation(menus, &garage::Menus::LookButton));
}

}  // namespace content::garage_screens
