// The lists of vinyls and rims, and the arrows that step through whichever is open.
#include "content/cars/vinyls.h"
#include "content/cars/wheels.h"
#include "content/workshop/screen_parts.h"
#include "core/car/car_fitting.h"
#include "garage/workshop/widgets/workshop_buttons.h"

namespace content::workshop {
namespace {

using garage::OptionItem;
using garage::OptionList;

constexpr float kListScale = 0.84f;  ///< So that six rows fit under the top bar.
constexpr Vec2 kItemSize{290, 149};
constexpr float kDotPitch = 26;  ///< Canvas units.
constexpr float kScrollSeconds = 0.25f;

/// A dot for each of `count` entries, between the arrows. The back button takes them away.
void ShowDots(garage::Selector& selector, int count) {
  // The rail is turned on its side and scaled, so a step of dotDistance along its y axis shows as
  // kDotPitch to the right. The dots are placed in the rail's units for that reason.
  const ui::Node rail = selector.partSelectorDots->Parent();
  const auto distance = static_cast<float>(selector.dotDistance);
  // Centres the dots between the arrows. Five entries give -26 * 4 / 2 = -52, which puts the dots
  // at -52, -26, 0, 26 and 52; a single entry stays at 0.
  rail.rect().SetAnchoredX(-kDotPitch * static_cast<float>(count - 1) / 2);
  for (int i = 0; i < count; ++i) {
    Image& dot = ui::Picture(
        rail, "dot", ui::Around(ui::kCenter, {0, distance * static_cast<float>(i)}, {48, 48}),
        Sprite::Circle().Colored(ui::kMuted));
    // Moved behind its siblings so that the mark stays on top of the dots. This reverses the order
    // of the dots as children, but selectorDots still runs in entry order.
    dot.rect().SetSiblingIndex(0);
    // Dots are only ever added here, so those of the last list must be gone before another one
    // opens.
    selector.selectorDots.emplace_back(dot.gameObject());
  }
  Show(selector.selectorDotsParent);
}

/// Brings the open list's frame, scroll and price into line with an arrow's step.
void FollowArrow(MainGarageManager& mgm) {
  // This has to hold the new entry by the time the arrow's onClick runs, since the step itself is
  // not made here.
  const int selected = mgm.selector.currentArrayNumber;
  // The lists all hang under the same parent, so the one in use is found by being shown. If none
  // is, nothing happens.
  for (const Ref<OptionList>& list : mgm.menus.visualParent->GetAllInChildren<OptionList>()) {
    if (IsShown(list)) {
      list->SelectItem(selected);
      // The tag lets a quick second tap replace the scroll under way, so that two animations don't
      // pull at the same content.
      UiTweens::AnchorY(*list->content, list->ScrollFor(selected), kScrollSeconds)
          .Replacing("scroll");
    }
  }
}

void BuildSelector(MainGarageManager& mgm, ui::Node parent) {
  garage::Selector& selector = mgm.selector;
  Image& plate = ui::Panel(parent, "selectorDotsParent", ui::At(ui::kBottom, {0, 178}, {540, 64}));
  plate.SetActive(false);
  selector.selectorDotsParent = plate.gameObject();

  const auto arrow = [&](std::string name, const char* icon, Vec2 side) -> Control& {
    const Sprite face = ui::Face(ui::Style::kSecondary).WithIcon(icon, kWhite, 0.8f);
    auto& button = ui::Picture(plate, std::move(name), ui::At(side, {}, {104, 64}), face)
                       .gameObject()
                       .Add<garage::PartSelector>();
    button.mgm = mgm;
    // The right arrow counts up and the left one down. Deriving one flag from the other keeps
    // exactly one of them set.
    button.arrayUp = side == ui::kMidRight;
    button.arrayDown = !button.arrayUp;
    button.onClick = [&mgm] { FollowArrow(mgm); };
    return button;
  };
  selector.selectorDownArrow = arrow("selectorDownArrow", "chevron-left", ui::kMidLeft);
  selector.selectorUpArrow = arrow("selectorUpArrow", "chevron-right", ui::kMidRight);

  // The mark climbs its own y axis, which lies on its side here.
  RectTransform& rail = ui::Group(plate, "rail", ui::Around(ui::kCenter, {}, {}));
  // A quarter turn clockwise points the rail's y axis to the right, so a mark that moves up in its
  // own terms moves right on screen.
  rail.SetLocalEulerAngles({0, 0, -90});
  // Fits the selector's own spacing to the pitch wanted on screen, so dotDistance must not be
  // zero. Were it 52, the scale would be 0.5 and a dot of 48 units would show 24 wide.
  rail.SetLocalScale(kDotPitch / static_cast<float>(selector.dotDistance));
  selector.partSelectorDots =
      ui::Picture(rail, "partSelectorDots", ui::Around(ui::kCenter, {}, {92, 92}),
                  Sprite::Circle().Colored(ui::kAccentLight))
          .rect();
}

/// A hidden list down one side of the screen, with an empty card for each id.
template <class List>
List& BuildList(MainGarageManager& mgm, ui::Node parent, std::string name,
                const std::string& itemName, Vec2 corner, const std::vector<std::string>& ids) {
  // The number of entries is fixed here and sets the content's height, the cards and the dots
  // alike.
  const int count = static_cast<int>(ids.size());
  // The margin's sign follows the corner, so that either list is pushed inwards from its edge.
  const Vec2 offset(corner == ui::kTopLeft ? ui::kMargin : -ui::kMargin, -kSideTop);
  ScrollView& view = ui::VerticalList(
      parent, std::move(name),
      ui::At(corner, offset, {kItemSize.x, OptionList::kRowHeight * OptionList::kRowsInView}),
      OptionList::kRowHeight * static_cast<float>(count));
  view.rect().SetLocalScale(kListScale);
  // Hidden before the hook is added, so that the dots wait for the list to be opened.
  view.SetActive(false);
  WhenShown(view, [&mgm, count] { ShowDots(mgm.selector, count); });

  auto& list = view.gameObject().template Add<List>();
  list.mgm = mgm;
  list.content = view.content;
  // The id is the card's position in the list, which the arrows select by; optionID is the name of
  // the vinyl or rim itself. Card 0 lies at the top and each later one a row height lower.
  for (int id = 0; id < count; ++id) {
    const float down = OptionList::kRowHeight * static_cast<float>(id);
    Image& card = ui::Picture(view.content, itemName, ui::At(ui::kTop, {0, -down}, kItemSize),
                              ui::PanelSprite(kItemSize.y));
    card.sprite.slant = 0;
    auto& item = card.gameObject().Add<OptionItem>();
    item.list = list;
    item.id = id;
    item.optionID = ids[id];
    item.onClick = ui::PlayClick;
    list.items.emplace_back(item);
  }
  // Made after the cards so that the frame lies over them. It is hollow, which leaves the selected
  // card visible.
  list.selectRect = ui::Picture(view.content, "selectRect", ui::Inside(),
                                Sprite::Box(8).Hollow(7).Colored(ui::kAccent))
                        .rect();
  return list;
}

/// The item's price, or a tick while it is the installed one.
void AddStatus(OptionItem& item, const Placement& place, std::function<int()> price) {
  // Both tags take the same place. Each text sits on a plate, so it is the text's parent that gets
  // hidden or handed on; switching the text alone would leave an empty plate.
  Text& installed = ui::Tag(item, "installedTag", "INSTALLED", place, ui::Style::kCash);
  Text& label = ui::PriceTag(item, "itemPrice", ui::Currency::kCash, place);
  item.lockObj = label.gameObject().Parent();
  // Price and installed state are looked up at each showing, so a purchase made since the last one
  // is reflected. The references stay valid because the hook sits on the item that owns both
  // labels.
  WhenShown(item, [&item, &installed, &label, price] {
    label.text = FormatGrouped(price());
    installed.gameObject().Parent()->SetActive(item.list->Installed(item.optionID));
  });
}

template <class List>
void BuildVinylList(MainGarageManager& mgm, ui::Node parent, garage::VinylFamily& family,
                    const std::string& type) {
  // The type names everything: "Plain" gives the list scrollPlain, its cards ItemPlain, and the
  // ids from VinylNames("Plain").
  family.list =
      BuildList<List>(mgm, parent, "scroll" + type, "Item" + type, ui::kTopLeft, VinylNames(type));
  for (const Ref<OptionItem>& item : family.list->items) {
    PaintedWhenShown(ui::Picture(item, "picture", ui::Inside(7), Sprite::Box(4)),
                     [name = item->optionID] { return VinylPicture(name); });
    // The family is captured by reference, so its price is read anew at each showing.
    AddStatus(*item, ui::At(ui::kBottomRight, {-10, 10}, {152, 42}),
              [&family] { return TheManager.paintPrice(family.price); });
  }
}

void BuildRimList(MainGarageManager& mgm, ui::Node parent) {
  auto& list = BuildList<garage::ScrollRimsCtrl>(mgm, parent, "scrollRimsCtrl", "ItemRims",
                                                 ui::kTopRight, RimIDs());
  mgm.wheels.scrollRimsCtrl = list;
  for (const Ref<OptionItem>& item : list.items) {
    // Wrapped in a function so that building the list loads no rim model; the cards call it when
    // they are shown. Each id needs a model with PartProperties, as neither result is checked. The
    // id is copied because the callbacks outlive the loop.
    const auto model = [id = item->optionID] {
      return Resources::LoadModel(RimPath(id))->Get<PartProperties>();
    };
    PaintedWhenShown(
        ui::Picture(item, "picture", ui::At(ui::kMidLeft, {8, 0}, {128, 128}), Sprite::Box()),
        [id = item->optionID] { return RimPicture(id); });
    Text& name = ui::Label(item, "rimName", "", ui::At(ui::kTopRight, {-12, -24}, {140, 44}),
                           ui::kCaption.Sized(32));
    // The label starts empty, since the rim's name is known only from its model.
    WhenShown(item, [&name, model] { name.text = model()->name; });
    AddStatus(*item, ui::At(ui::kBottomRight, {-10, 26}, {144, 44}),
              [model] { return model()->price; });
  }
}

}  // namespace

void BuildOptionLists(MainGarageManager& mgm, ui::Node parent) {
  garage::Styling& styling = mgm.styling;
  // Opening a list places dots on the selector's rail, so the rail has to exist before any list is
  // shown.
  BuildSelector(mgm, parent);
  BuildVinylList<garage::ScrollPlainCtrl>(mgm, parent, styling.plainVinyls, "Plain");
  BuildVinylList<garage::ScrollColorfulCtrl>(mgm, parent, styling.colorfulVinyls, "Colorful");
  BuildVinylList<garage::ScrollCamouflage>(mgm, parent, styling.camouflageVinyls, "Camouflage");
  BuildRimList(mgm, parent);
}

}  // namespace content::workshop
