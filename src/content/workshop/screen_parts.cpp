/*
 * Provides the hidden rows and side panels that the workshop's screens are made of, and a hook
 * that runs code as an object appears or disappears. A row is made with all its slots empty, and
 * each request for the next slot claims one, so a row must not be asked for more than it was built
 * with. Prices and pictures go through the hook, which puts off their work until they are seen.
 */
#include "content/workshop/screen_parts.h"

namespace content::workshop {
namespace {

constexpr float kRowBottom = 44;  ///< Clear of the banner.

class ShowHook : public Component {
 public:
  std::function<void()> refresh;
  std::function<void()> undo;

  void OnEnable() override { refresh(); }
  void OnDisable() override { undo(); }
};

}  // namespace

void WhenShown(ui::Node node, std::function<void()> refresh, std::function<void()> undo) {
  // The hook starts with empty functions, and calling one throws. It must not be enabled before
  // both are assigned, so add it to a node that is still hidden.
  auto& hook = node->Add<ShowHook>();
  hook.refresh = std::move(refresh);
  hook.undo = std::move(undo);
}

void PaintedWhenShown(Image& image, std::function<TexturePtr()> picture) {
  WhenShown(image, [&image, picture] { image.sprite.texture = picture(); });
}

garage::AnimUpgradeCtrl& RisingRow(ui::Node parent, std::string name, int count, Vec2 slotSize) {
  const Vec2 size(slotSize.x * static_cast<float>(count), slotSize.y);
  RectTransform& row = ui::Group(parent, std::move(name),
                                 ui::Around(ui::kBottom, {0, kRowBottom + size.y / 2}, size));
  row.SetActive(false);
  auto& ctrl = row.gameObject().Add<garage::AnimUpgradeCtrl>();
  for (int i = 0; i < count; ++i) {
    // Half a slot is added to reach the centre: slots 230 wide are centred at 115, 345, 575 and so
    // on.
    const float x = (static_cast<float>(i) + 0.5f) * slotSize.x;
    ui::Group(row, "slot", ui::Around(ui::kMidLeft, {x, 0}, slotSize));
  }
  return ctrl;
}

RectTransform& NextSlot(garage::AnimUpgradeCtrl& row) {
  // The count of items already in the row is the index of the first free slot, so adding the item
  // also moves on to the next one.
  const ui::Node slot = row.transform().Child(static_cast<int>(row.item.size()));
  row.item.emplace_back(slot->Add<garage::ItemUpgrade>());
  return slot.rect();
}

Image& SidePanel(ui::Node parent, std::string name, std::string heading, Vec2 corner,
                 float height) {
  const float x = corner == ui::kTopLeft ? ui::kMargin : -ui::kMargin;
  Image& panel =
      ui::Panel(parent, std::move(name), ui::At(corner, {x, -kSideTop}, {kSidePanelWidth, height}));
  // Nearly solid, since the room's signs lie behind it.
  panel.sprite = panel.sprite.Graded(ui::kPanel.WithAlpha(0.98f), ui::kNight.WithAlpha(0.96f));
  panel.blocksTouches = true;  // A near miss must not swing the camera.
  panel.SetActive(false);
  ui::Label(panel, "heading", std::move(heading), ui::TopRow(14, 52, 42), ui::kCaption.Left());
  return panel;
}

}  // namespace content::workshop
