// The panel that offers a challenge, and accepts it by itself after a few seconds.
#pragma once

#include "world/prelude.h"

namespace world {

class Offer : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  static constexpr float kSlideSeconds = 0.5f;

  Ref<RectTransform> eventTriggerParent;  ///< Shows at anchored x 0, and is away at 1000.
  Ref<Animator> eventPopUpAnim;           ///< "Open".
  Ref<Text> eventTitleLabel;
  Ref<Image> eventImage;
  Ref<Text> acceptWinCashLabel;
  Ref<Text> autoAcceptText;
  Sprite eventTimer;
  Sprite eventParkua;
  Sprite eventDriff;

  /// Set from the end of the slide until a second after the start; no offer opens meanwhile.
  TaskHandle coroutineStarting;
  bool isAutoAccept = false;
  float timeDelayAutoAccept = 0;  ///< Seconds.

  /// Offers the challenge's `eventProperties`.
  void ActivateEventTriggerParent();
  void ButtonStartEvent();
  void CancelEventTrigger();
  /// Closes the panel as a bet panel, which cancels a retry.
  void DisableAcceptBetParent();

  /// Sliding in, or counting down.
  bool IsOpen() const { return open_; }
  /// Ends the offer, whatever it has come to, and slides the panel away.
  Tween End(float seconds = kSlideSeconds);

 private:
  Routine AutoAccept();
  void ShowCountdown();
  Tween Slide(float x, float seconds);

  bool open_ = false;
};

}  // namespace world
