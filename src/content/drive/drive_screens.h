// Everything the player sees and touches while driving in the open world.
#pragma once

#include "content/ui/kit.h"

namespace world {
class MenuController;
}

namespace content {

/// Builds all of the following, each on its canvas, with the drive's sounds.
void BuildDriveScreens(world::MenuController& mc);

/// The four sliding groups, with the controls and views below.
void BuildHud(world::MenuController& mc, ui::Node canvas);
/// The pedals, the handbrake, the nitro and the three ways of steering.
void BuildDriveControls(world::MenuController& mc, ui::Node group);
void BuildSpeedometer(world::MenuController& mc, ui::Node group);
/// The minimap and the mirror with their cameras, and what keeps the navigation arrow up.
void BuildViews(world::MenuController& mc, ui::Node mapGroup, ui::Node mirrorGroup);
/// What comes and goes over the road: scores, gains, the claim button, the wrong-way sign.
void BuildNotices(world::MenuController& mc, ui::Node hud);
/// The boss's marker on the `hud`, and his invitation and talk on the `canvas`.
void BuildGuide(world::MenuController& mc, ui::Node hud, ui::Node canvas);
/// The prompts at a gate and in the garage's yard.
void BuildPrompts(world::MenuController& mc, ui::Node canvas);
/// Fuel and repair. The low-fuel warning goes on the `hud`.
void BuildServiceScreens(world::MenuController& mc, ui::Node hud, ui::Node canvas);
void BuildNotEnoughCash(world::MenuController& mc, ui::Node canvas);
void BuildPauseScreen(world::MenuController& mc, ui::Node canvas);

/// "Misc/NavArrow".
void RegisterNavArrow();

/// An operation of one of the controller's concerns as an action for a control of the same scene.
template <class Concern, class Method>
ui::Action On(Concern& concern, Method method) {
  return [&concern, method] { std::invoke(method, concern); };
}

}  // namespace content
