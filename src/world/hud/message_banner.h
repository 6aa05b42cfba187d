// A line of text that slides in over the drive and fades.
#pragma once

#include "world/prelude.h"

namespace world {

class MessageBanner : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<GameObject> messageParent;
  Ref<GameObject> messagePivot;  ///< Carries a `MoveTweener`.
  Ref<Text> messageLabel;        ///< Carries a `FadeTweener`.

  /// Opens the message after `wait` seconds of real time.
  Routine OpenMessageYield(float wait, std::string text);
  void OpenMessage(const std::string& text);
  void DisableMessage() { Hide(messageParent); }
};

}  // namespace world
