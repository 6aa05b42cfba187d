// The boss, who runs the garage and shows the player around, and his speech bubble.
#pragma once

#include "content/ui/layout.h"
#include "platform/tween/animator.h"

namespace content::ui {

inline constexpr Vec2 kBossSize{480, 672};

/// From the waist up, arms folded, standing on the bottom edge of `place`.
RectTransform& Boss(Node parent, std::string name, const Placement& place);
/// His head and shoulders in a square frame.
RectTransform& BossPortrait(Node parent, std::string name, const Placement& place);

struct BubbleParts {
  RectTransform& root;  ///< Starts hidden, and pops up when it is shown.
  Text& text;
  Animator& animator;  ///< "Close" ends by hiding the bubble.
};
/// Its tail points left, out of `place`; about 760 by 230 holds three lines.
BubbleParts SpeechBubble(Node parent, std::string name, std::string textName,
                         const Placement& place);

}  // namespace content::ui
