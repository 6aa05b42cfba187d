// The builders that make up the workshop's screens, and what they have in common.
#pragma once

#include "content/ui/kit.h"
#include "garage/main_garage_manager.h"

namespace content::workshop {

using garage::MainGarageManager;

/// Canvas units from the top at which the side panels begin, clear of the title and the wallet.
inline constexpr float kSideTop = 140;
inline constexpr float kSidePanelWidth = 400;

/// An operation of one of the garage's concerns, as a control's action.
template <class Concern, class Method>
ui::Action Operation(Concern& concern, Method method) {
  // The screens go when the garage does, so the concern outlives every tap.
  return [&concern, method] { std::invoke(method, concern); };
}

/// Calls `refresh` each time `node` is shown, and `undo` each time it is hidden.
void WhenShown(
    ui::Node node, std::function<void()> refresh, std::function<void()> undo = [] {});
/// Gives the image its picture only once it is shown, which keeps the garage quick to load.
void PaintedWhenShown(Image& image, std::function<TexturePtr()> picture);

/// A hidden row along the bottom of the screen, for `count` slots of that size.
garage::AnimUpgradeCtrl& RisingRow(ui::Node parent, std::string name, int count, Vec2 slotSize);
/// The row's next slot.
RectTransform& NextSlot(garage::AnimUpgradeCtrl& row);

/// A hidden panel at the top left or top right, under a heading.
Image& SidePanel(ui::Node parent, std::string name, std::string heading, Vec2 corner, float height);

void BuildUpgradeScreen(MainGarageManager& mgm, ui::Node parent);
void BuildMenus(MainGarageManager& mgm, ui::Node parent);
void BuildColorPanels(MainGarageManager& mgm, ui::Node parent);
void BuildOptionLists(MainGarageManager& mgm, ui::Node parent);
void BuildWheelPanels(MainGarageManager& mgm, ui::Node parent);
void BuildRoofCrane(MainGarageManager& mgm);

}  // namespace content::workshop
