// The open world's reasons to come back: quests, gifts and the car suggestion.
#pragma once

#include "content/ui/kit.h"

namespace core {
class AnimDash;
}

namespace world {
class GamePlayManager;
class MenuController;
}  // namespace world

namespace content {

/// Builds the preview rig and all of the following. The driving screen must exist.
void BuildRewardScreens(world::GamePlayManager& gpm, world::MenuController& mc);

// `preview` is the picture of the rig's camera.
void BuildQuestScreens(world::MenuController& mc, ui::Node canvas, const TexturePtr& preview);
void BuildGiftScreens(world::MenuController& mc, ui::Node canvas, const TexturePtr& preview);

/// A band of light that sweeps open and shut behind a prize when both its steps are run at once.
AnimDash& PrizeFlash(ui::Node parent);

}  // namespace content
