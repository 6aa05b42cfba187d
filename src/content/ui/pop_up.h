// What covers the screen: pop-ups, their reveals, and faders.
#pragma once

#include "content/ui/layout.h"
#include "core/flow/anim_dash.h"

namespace content::ui {

/// Covers the screen with one colour, and takes every touch that reaches it.
Image& Blocker(Node parent, std::string name, Color color = kNight.WithAlpha(0.62f));
/// A black cover, which blocks touches unless it is wholly transparent.
CanvasGroup& Fader(Node parent, std::string name, float alpha);

/// A full-screen mask: what is put in it shows until the game closes it, and is revealed when the
/// game opens it. Either motion takes a quarter of a second.
AnimDash& Reveal(Node parent, std::string name, MoveFrom move = MoveFrom::center);

struct PopUpParts {
  RectTransform& root;  ///< Covers the screen, dims it and blocks it. Starts hidden.
  CanvasGroup& group;   ///< On the root, for fading the whole.
  AnimDash& dash;       ///< Reveals the window; a pop-up need not use it.
  RectTransform& window;
  Text& title;
  RectTransform& body;  ///< The window below its heading, less a margin.
};
/// A centred window with a heading. Up to 1380 by 960 fits every screen; the body is 120 narrower
/// and 170 lower.
PopUpParts PopUp(Node parent, std::string name, std::string title, std::string icon, Vec2 size);

}  // namespace content::ui
