// The builders of the garage's screens, and what they have in common.
#pragma once

#include "content/ui/kit.h"
#include "content/workshop/screen_parts.h"
#include "garage/main_garage_manager.h"

namespace content::garage_screens {

using garage::MainGarageManager;
using workshop::Operation;

// The row of controls along the bottom, in canvas units.
inline constexpr float kRowBottom = 44;
inline constexpr float kRowHeight = 170;
inline constexpr Vec2 kTileSize{196, kRowHeight};
/// From the top: where the panels under the top bar begin.
inline constexpr float kUnderBar = 132;

inline GameObject& Hidden(ui::Node node) {
  node->SetActive(false);
  return *node;
}

/// Shows `node` for as long as `condition` holds.
void ShowWhile(ui::Node node, std::function<bool()> condition);

/// Makes a face into one of the game's own buttons, with the usual click.
template <class T>
T& AddButton(ui::Node face) {
  T& button = face->Add<T>();
  button.onClick = ui::PlayClick;
  return button;
}

/// Gives `node` a panel component whose "Close" ends by hiding it.
template <class T>
T& AddAnimated(ui::Node node, ui::Entrance entrance) {
  T& panel = node->Add<T>();
  panel.anim = ui::OpenClose(node, entrance, [&panel] { panel.Desable(); });
  return panel;
}

void BuildTopBar(MainGarageManager& mgm, ui::Node canvas);
void BuildLookMenu(MainGarageManager& mgm, ui::Node canvas);
void BuildShowroomPanels(MainGarageManager& mgm, ui::Node parent);
void BuildCarFacts(MainGarageManager& mgm, ui::Node parent);
void BuildGauges(MainGarageManager& mgm, ui::Node parent);
void BuildMapSelector(MainGarageManager& mgm, ui::Node canvas);
void BuildSettings(MainGarageManager& mgm, ui::Node canvas);
void BuildPurchasePopUps(MainGarageManager& mgm, ui::Node canvas);
void BuildTutorial(MainGarageManager& mgm, ui::Node canvas);
/// After the showroom's panels, whose help button it serves.
void BuildNotices(MainGarageManager& mgm, ui::Node canvas);
void BuildPermissionWindows(MainGarageManager& mgm, ui::Node canvas);

}  // namespace content::garage_screens
