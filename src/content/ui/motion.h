// The ready-made motions of screens. All run on real time.
#pragma once

#include <functional>

#include "content/ui/layout.h"
#include "platform/tween/animator.h"

namespace content::ui {

inline constexpr float kOpenSeconds = 0.3f;
inline constexpr float kCloseSeconds = 0.22f;

/// Each also fades.
enum class Entrance { kFade, kPop, kFromLeft, kFromRight, kFromTop, kFromBottom };

/// Gives `node` an animator with the clips "Open", which also plays whenever it is shown, and
/// "Close", which leaves it transparent and then calls `onClosed`. Its controls do nothing from
/// the start of "Close" until the next "Open".
Animator& OpenClose(Node node, Entrance entrance, std::function<void()> onClosed = {});

/// Swells and shrinks for ever, to draw the eye.
void Pulse(Node node, float scale = 1.06f, float seconds = 0.6f);
/// Turns clockwise for ever, once in `seconds`.
void Spin(Node node, float seconds);
/// Fades out and in for ever.
void Blink(Node node, float seconds = 0.5f);

/// Tweeners that wait for the game to restart them.
FadeTweener& FadeOnCue(Node node, float from, float to, float seconds);
SizeTweener& ScaleOnCue(Node node, float from, float to, float seconds);

}  // namespace content::ui
