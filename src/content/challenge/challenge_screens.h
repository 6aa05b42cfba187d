// The screens of challenges and speed cameras.
#pragma once

#include "content/ui/kit.h"

namespace world {
class MenuController;
}

namespace content {

/// Builds all of the following, each on its canvas.
void BuildChallengeScreens(world::MenuController& mc);

void BuildOfferPanel(world::MenuController& mc, ui::Node canvas);
/// What shows while a challenge runs: the dashboards, the countdown and the smash points.
void BuildDashboards(world::MenuController& mc, ui::Node canvas);
/// The diamond boosts, and the parkour's way back.
void BuildBoostButtons(world::MenuController& mc, ui::Node canvas);
void BuildResultsScreen(world::MenuController& mc, ui::Node canvas);
void BuildSpeedCameraScreens(world::MenuController& mc, ui::Node canvas);

}  // namespace content
