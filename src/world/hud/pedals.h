// The controls that the player holds down: gas, brake, handbrake and nitro.
#pragma once

#include "world/prelude.h"

namespace world {

/// A control that is faint until it is held.
class HeldButton : public Control {
 public:
  Ref<CanvasGroup> image;

  void Start() override { Highlight(Held()); }

 protected:
  void Highlight(bool pressed);
  /// Highlights, and squashes the pedal as a foot would.
  void Tread(bool pressed);
};

class GasButton : public HeldButton {
 public:
  static inline PerRun<bool> pressed;

  float input = 0;      ///< 0..1.
  float direction = 0;  ///< How fast `input` changes, a second.

  /// Hands `input` to the car.
  void Pressed();
  /// Lets the gas go, unless a finger is still on the pedal.
  void Reset();

  void OnPress(bool isPressed) override;
  void Update() override;
};

class BrakeButton : public HeldButton {
 public:
  void OnPress(bool pressed) override;
};

/// Works the brake lights, and nothing else.
class BrakeButtonForLight : public Control {
 public:
  void OnPress(bool pressed) override;
};

/// Also switches drift handling on, which then lasts as long as the slide does.
class HandBrakeButton : public HeldButton {
 public:
  void OnPress(bool pressed) override;
  void Update() override;
};

class NOSButton : public Control {
 public:
  static inline PerRun<float> extraNos;  ///< The push added by the nitro upgrade.
  static inline PerRun<bool> pressed;

  float boost = 1;  ///< The car's boost input.

  /// Fires the nitro by a tap, for as long as it lasts.
  void Nitro();

  void OnPress(bool isPressed) override;
  void Update() override;

 private:
  void SetBoosting(bool on);
};

}  // namespace world
